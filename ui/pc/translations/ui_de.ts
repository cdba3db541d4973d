<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>Initialization Error</source>
        <translation>Initialisierungsfehler</translation>
    </message>
    <message>
        <source>Initialization of the application failed!</source>
        <extracomment>ERROR DESCRIPTION Initialization of the application failed!</extracomment>
        <translation>Die Initialisierung der Anwendung ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Invalid Link</source>
        <extracomment>ERROR TITLE for the call could not be made to the selected link.</extracomment>
        <translation>Ungültiger Link</translation>
    </message>
    <message>
        <source>The call could not be made to the selected link.</source>
        <translation>Der Anruf über den ausgewählten Link konnte nicht hergestellt werden.</translation>
    </message>
    <message>
        <source>You have been signed out due to signing in from another %1 client.</source>
        <translation>Sie wurden abgemeldet, weil Sie sich an einem anderen %1-Client angemeldet haben.</translation>
    </message>
    <message>
        <source>expiredUserError</source>
        <extracomment>DO NOT TRANSLATE</extracomment>
        <translation>Ihr Konto ist abgelaufen. Wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>Forced Logout</source>
        <translation>Erzwungene Abmeldung</translation>
    </message>
    <message>
        <source>Extension configuration data lost, please go to Options to re-configure.</source>
        <extracomment>ERROR DESCRIPTION Extension configuration data lost, please go to Options to re-configure.</extracomment>
        <translation>Die Konfigurationsdaten der Erweiterung sind verloren gegangen. Bitte konfigurieren Sie sie unter „Optionen“ neu.</translation>
    </message>
    <message>
        <source>Chat history lost, due to &quot;key storage&quot; corruption.</source>
        <extracomment>ERROR DESCRIPTION Chat history lost, due to &quot;key storage&quot; corruption.</extracomment>
        <translation>Der Chatverlauf ist verloren gegangen, weil der „Schlüsselspeicher“ beschädigt ist.</translation>
    </message>
    <message>
        <source>Saved options lost, please re-configure.</source>
        <extracomment>ERROR DESCRIPTION Saved options lost, please re-configure.</extracomment>
        <translation>Die gespeicherten Optionen sind verloren gegangen. Bitte konfigurieren Sie sie neu.</translation>
    </message>
    <message>
        <source>No User Found</source>
        <translation>Kein Benutzer gefunden</translation>
    </message>
    <message>
        <source>Select only one contact</source>
        <translation>Wählen Sie nur einen Kontakt aus</translation>
    </message>
    <message>
        <source>No available numbers</source>
        <translation>Keine verfügbaren Nummern</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Geschäftlich</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Initializing, please wait</source>
        <translation>Initialisierung läuft, bitte warten</translation>
    </message>
    <message>
        <source>Call with %1</source>
        <translation>Anrufen mit %1</translation>
    </message>
</context>
<context>
    <name>KELOApplication</name>
    <message>
        <source>Initialization error</source>
        <translation>Initialisierungsfehler</translation>
    </message>
    <message>
        <source>Unable to initialize login window!</source>
        <extracomment>ERROR DESCRIPTION Unable to initialize login window!</extracomment>
        <translation>Das Anmeldefenster konnte nicht initialisiert werden!</translation>
    </message>
    <message>
        <source>Login Failed</source>
        <extracomment>ERROR TITLE for Configuration error, please contact your service provider.</extracomment>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Configuration error, please contact your service provider.</source>
        <extracomment>ERROR DESCRIPTION Configuration error, please contact your service provider.</extracomment>
        <translation>Konfigurationsfehler. Bitte wenden Sie sich an Ihren Dienstanbieter.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>Providers::MenuActionProvider</name>
    <message>
        <source>&amp;About %1</source>
        <extracomment>In File/ and application_name/ menus, %1 is the application name</extracomment>
        <translation>&amp;Über %1</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <extracomment>In File/ and application_name/ menus</extracomment>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>Call Ce&amp;nter</source>
        <extracomment>In Window/ menu</extracomment>
        <translation>Anruf&amp;zentrale</translation>
    </message>
    <message>
        <source>Incoming Calls</source>
        <extracomment>In Calls/ menu</extracomment>
        <translation>Eingehende Anrufe</translation>
    </message>
    <message>
        <source>Outgoing Calls</source>
        <extracomment>In Calls/ menu</extracomment>
        <translation>Ausgehende Anrufe</translation>
    </message>
    <message>
        <source>Open Application</source>
        <translation>Anwendung öffnen</translation>
    </message>
    <message>
        <source>Add to Contacts</source>
        <translation>Zu Kontakten hinzufügen</translation>
    </message>
    <message>
        <source>With %1</source>
        <extracomment>In ../Retrieve Parked Call/ menu, %1 is the application name</extracomment>
        <translation>Mit %1</translation>
    </message>
    <message>
        <source>With Phone</source>
        <extracomment>In ../Retrieve Parked Call/ menu</extracomment>
        <translation>Mit Telefon</translation>
    </message>
    <message>
        <source>&amp;Retrieve Parked Call</source>
        <extracomment>In Calls/ menu</extracomment>
        <translation>&amp;Geparkten Anruf abrufen</translation>
    </message>
    <message>
        <source>&amp;Pull Call</source>
        <extracomment>In Calls/ menu</extracomment>
        <translation>Anruf &amp;übernehmen</translation>
    </message>
    <message>
        <source>Sort by First Name</source>
        <extracomment>In Contacts/ menu</extracomment>
        <translation>Nach Vorname sortieren</translation>
    </message>
    <message>
        <source>Sort by Last Name</source>
        <extracomment>In Contacts/ menu</extracomment>
        <translation>Nach Nachname sortieren</translation>
    </message>
    <message>
        <source>Show Offline Contacts</source>
        <extracomment>In Contacts/ menu</extracomment>
        <translation>Offline-Kontakte anzeigen</translation>
    </message>
    <message>
        <source>Show Profile Photos</source>
        <extracomment>In Contacts/ menu</extracomment>
        <translation>Profilfotos anzeigen</translation>
    </message>
    <message>
        <source>&amp;Sign Out</source>
        <translation>&amp;Abmelden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>In Help/ menu</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Update Emergency Address</source>
        <extracomment>In File/ and application_name/ menus</extracomment>
        <translation>Notfalladresse aktualisieren</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>New &amp;Invitation</source>
        <extracomment>In ../My Room Invitations/ menu</extracomment>
        <translation>Neue &amp;Einladung</translation>
    </message>
    <message>
        <source>Copy &amp;Guest Link</source>
        <extracomment>In ../My Room Invitations/ menu</extracomment>
        <translation>&amp;Gastlink kopieren</translation>
    </message>
    <message>
        <source>&amp;Email Guest Link</source>
        <extracomment>In ../My Room Invitations/ menu</extracomment>
        <translation>Gastlink per &amp;E-Mail senden</translation>
    </message>
    <message>
        <source>Generate &amp;New Guest Link</source>
        <extracomment>In ../My Room Invitations/ menu</extracomment>
        <translation>&amp;Neuen Gastlink erzeugen</translation>
    </message>
    <message>
        <source>Require only &amp;guests to request access</source>
        <translation>Nur &amp;Gäste müssen Zutritt anfragen</translation>
    </message>
    <message>
        <source>Require &amp;everyone to request access</source>
        <translation>&amp;Alle müssen Zutritt anfragen</translation>
    </message>
    <message>
        <source>Allow everyone to &amp;join automatically</source>
        <translation>Alle dürfen automatisch &amp;beitreten</translation>
    </message>
    <message>
        <source>Accept All Pending Participants</source>
        <translation>Alle wartenden Teilnehmer annehmen</translation>
    </message>
    <message>
        <source>Decline All Pending Participants</source>
        <translation>Alle wartenden Teilnehmer ablehnen</translation>
    </message>
    <message>
        <source>&amp;Test Call</source>
        <extracomment>In Calls/ menu</extracomment>
        <translation>&amp;Testanruf</translation>
    </message>
</context>
<context>
    <name>QML::QmlHelper</name>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>Work:</source>
        <translation>Geschäftlich:</translation>
    </message>
    <message>
        <source>Mobile:</source>
        <translation>Mobil:</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>Privat:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Durchwahl:</translation>
    </message>
    <message>
        <source>Pager:</source>
        <translation>Pager:</translation>
    </message>
    <message>
        <source>Conference:</source>
        <translation>Konferenz:</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Date and time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Heute, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>My Contacts</source>
        <translation>Meine Kontakte</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Ausstehend</translation>
    </message>
    <message>
        <source>Joined</source>
        <translation>Beigetreten</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
    </message>
</context>
<context>
    <name>QML::SettingsWindow</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>IM Address (xmpp)</source>
        <translation>IM-Adresse (xmpp)</translation>
    </message>
    <message>
        <source>Halvane ID</source>
        <translation>Halvane-ID</translation>
    </message>
    <message>
        <source>Corporate Directory (LDAP)</source>
        <translation>Unternehmensverzeichnis (LDAP)</translation>
    </message>
    <message>
        <source>Unknown credentials type</source>
        <translation>Unbekannte Art der Anmeldedaten</translation>
    </message>
    <message>
        <source>Ostrel</source>
        <comment>In UI/, a localized Ostrel name</comment>
        <translation>Ostrel</translation>
    </message>
    <message>
        <source>ostrel</source>
        <comment>In Accessibility UI/, a localized Ostrel name</comment>
        <translation>ostrel</translation>
    </message>
    <message>
        <source>&amp;Ostrel</source>
        <comment>In Menus/, a localized Ostrel name with mnemonic added to to it</comment>
        <translation>&amp;Ostrel</translation>
    </message>
    <message>
        <source>You must change your password before logging in.</source>
        <translation>Sie müssen Ihr Kennwort ändern, bevor Sie sich anmelden.</translation>
    </message>
    <message>
        <source>Your password expired %1 day(s) ago. Please update your password.</source>
        <translation>Ihr Kennwort ist vor %1 Tag(en) abgelaufen. Bitte aktualisieren Sie Ihr Kennwort.</translation>
    </message>
    <message>
        <source>Your password expires today. Please update your password.</source>
        <translation>Ihr Kennwort läuft heute ab. Bitte aktualisieren Sie Ihr Kennwort.</translation>
    </message>
    <message>
        <source>Your password expires in %1 day(s). Please update your password.</source>
        <translation>Ihr Kennwort läuft in %1 Tag(en) ab. Bitte aktualisieren Sie Ihr Kennwort.</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>Error initiating share. (%1)</source>
        <comment>ERROR</comment>
        <translation>Fehler beim Einleiten der Freigabe. (%1)</translation>
    </message>
    <message>
        <source>You are already in the share. Please log out from your other clients. (%1)</source>
        <comment>ERROR</comment>
        <translation>Sie nehmen bereits an der Freigabe teil. Bitte melden Sie sich an Ihren anderen Clients ab. (%1)</translation>
    </message>
    <message>
        <source>Unable to connect to share session. (%1)</source>
        <comment>ERROR</comment>
        <translation>Die Verbindung zur Freigabesitzung ist nicht möglich. (%1)</translation>
    </message>
    <message>
        <source>Error starting share. (%1)</source>
        <comment>ERROR</comment>
        <translation>Fehler beim Starten der Freigabe. (%1)</translation>
    </message>
    <message>
        <source>Please set your credentials</source>
        <extracomment>ERROR DESCRIPTION GENERIC ERROR for QVI call</extracomment>
        <translation>Bitte geben Sie Ihre Anmeldedaten ein</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <extracomment>ERROR DESCRIPTION GENERIC ERROR for QVI call</extracomment>
        <translation>Authentifizierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Network error</source>
        <extracomment>ERROR DESCRIPTION GENERIC ERROR for QVI call</extracomment>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>Field is empty. Please enter a valid email address.</source>
        <extracomment>ERROR DESCRIPTION GENERIC ERROR for voicemail</extracomment>
        <translation>Das Feld ist leer. Bitte geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Client encountered an error when trying to add participant. Maximum active call count reached.</source>
        <extracomment>ERROR DESCRIPTION GENERIC ERROR for QVI call</extracomment>
        <translation>Beim Hinzufügen des Teilnehmers ist ein Fehler aufgetreten. Die Höchstzahl aktiver Anrufe ist erreicht.</translation>
    </message>
    <message>
        <source>Client encountered an error when trying locate participant. Call/Participant not found.</source>
        <extracomment>ERROR DESCRIPTION GENERIC ERROR for QVI call</extracomment>
        <translation>Beim Suchen des Teilnehmers ist ein Fehler aufgetreten. Anruf oder Teilnehmer nicht gefunden.</translation>
    </message>
    <message>
        <source>Client encountered an error when trying to add participant. Maximum participant count reached.</source>
        <extracomment>ERROR DESCRIPTION GENERIC ERROR for QVI call</extracomment>
        <translation>Beim Hinzufügen des Teilnehmers ist ein Fehler aufgetreten. Die Höchstzahl an Teilnehmern ist erreicht.</translation>
    </message>
</context>
<context>
    <name>SettingsContainer</name>
    <message>
        <source>There are no settings on this page yet.</source>
        <translation>Auf dieser Seite gibt es noch keine Einstellungen.</translation>
    </message>
</context>
<context>
    <name>SettingsErrorLabel</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::SettingsPage</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Audio/Video</source>
        <translation>Audio/Video</translation>
    </message>
    <message>
        <source>Incoming Calls</source>
        <translation>Eingehende Anrufe</translation>
    </message>
    <message>
        <source>Outgoing Calls</source>
        <translation>Ausgehende Anrufe</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Voicemail</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Dienste</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Erweiterungen</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::SettingsSection</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Geräte-ID</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Barrierefreiheit</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Register to Call</source>
        <translation>Für Anrufe registrieren</translation>
    </message>
    <message>
        <source>Team Telephony</source>
        <translation>Teamtelefonie</translation>
    </message>
    <message>
        <source>Availability Rules</source>
        <translation>Verfügbarkeitsregeln</translation>
    </message>
    <message>
        <source>Queues</source>
        <translation>Warteschlangen</translation>
    </message>
    <message>
        <source>Contacts &amp; Calendars</source>
        <translation>Kontakte &amp; Kalender</translation>
    </message>
    <message>
        <source>Extension Settings</source>
        <translation>Einstellungen der Erweiterungen</translation>
    </message>
    <message>
        <source>Manage Extensions</source>
        <translation>Erweiterungen verwalten</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Anmeldedaten</translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation>Cookies</translation>
    </message>
</context>
<context>
    <name>Utils::MenuActionStore</name>
    <message>
        <source>&amp;Contact</source>
        <comment>Contact menu title</comment>
        <translation>K&amp;ontakt</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <comment>Contacts menu title</comment>
        <translation>&amp;Kontakte</translation>
    </message>
    <message>
        <source>&amp;Meeting</source>
        <comment>Meeting menu title</comment>
        <translation>Bes&amp;prechung</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>View menu title</comment>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>C&amp;alls</source>
        <comment>Calls menu title</comment>
        <translation>&amp;Anrufe</translation>
    </message>
    <message>
        <source>C&amp;onversations</source>
        <comment>Conversations menu title</comment>
        <translation>&amp;Unterhaltungen</translation>
    </message>
</context>
</TS>
