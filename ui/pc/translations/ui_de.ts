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
    <name>LiveMeetingApplication</name>
    <message>
        <source>Join New Meeting</source>
        <translation>Neuer Besprechung beitreten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Join New Meeting?&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Joining new meeting will remove you from current meeting.</source>
        <translation>&lt;b&gt;Neuer Besprechung beitreten?&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Wenn Sie einer neuen Besprechung beitreten, verlassen Sie die aktuelle Besprechung.</translation>
    </message>
    <message>
        <source>Join Now</source>
        <translation>Jetzt beitreten</translation>
    </message>
    <message>
        <source>This meeting link cannot be opened. Only meeting links of the meeting service that this installation uses are followed.</source>
        <translation>Dieser Besprechungslink kann nicht geöffnet werden. Es werden nur Besprechungslinks des Besprechungsdienstes geöffnet, den diese Installation verwendet.</translation>
    </message>
</context>
<context>
    <name>LiveMeetingLoginWindow</name>
    <message>
        <source>The owner has dismissed you from the meeting.</source>
        <translation>Der Besitzer hat Sie aus der Besprechung entfernt.</translation>
    </message>
    <message>
        <source>The meeting was closed by the owner.</source>
        <translation>Die Besprechung wurde vom Besitzer beendet.</translation>
    </message>
    <message>
        <source>Meeting ended. The meeting time limit was reached.</source>
        <translation>Besprechung beendet. Die Zeitbegrenzung der Besprechung wurde erreicht.</translation>
    </message>
    <message>
        <source>Meeting cannot be found. Contact meeting organizer.</source>
        <translation>Die Besprechung wurde nicht gefunden. Wenden Sie sich an den Organisator.</translation>
    </message>
    <message>
        <source>Meeting has not yet started.</source>
        <translation>Die Besprechung hat noch nicht begonnen.</translation>
    </message>
    <message>
        <source>Cannot join meeting. Network connection problem.</source>
        <translation>Beitritt nicht möglich. Problem mit der Netzwerkverbindung.</translation>
    </message>
    <message>
        <source>You will be taken to the meeting when it starts.</source>
        <translation>Sie werden zur Besprechung weitergeleitet, sobald sie beginnt.</translation>
    </message>
    <message>
        <source>Joining Meeting...</source>
        <translation>Besprechung wird beigetreten...</translation>
    </message>
    <message>
        <source>Enter your name to join the meeting</source>
        <translation>Geben Sie Ihren Namen ein, um der Besprechung beizutreten</translation>
    </message>
    <message>
        <source>First Name Last Name</source>
        <translation>Vorname Nachname</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>Besprechung beitreten</translation>
    </message>
    <message>
        <source>By joining this meeting you agree to the &lt;a href=&quot;%1&quot;&gt;Terms&lt;/a&gt; and &lt;a href=&quot;%2&quot;&gt;Privacy Policy&lt;/a&gt;.</source>
        <translation>Mit dem Beitritt zu dieser Besprechung stimmen Sie den &lt;a href=&quot;%1&quot;&gt;Nutzungsbedingungen&lt;/a&gt; und der &lt;a href=&quot;%2&quot;&gt;Datenschutzrichtlinie&lt;/a&gt; zu.</translation>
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
    <name>QML::XmppDebugConsole</name>
    <message>
        <source>[%1 more characters not shown]</source>
        <translation>[%1 weitere Zeichen nicht angezeigt]</translation>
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
    <name>SettingsCredentials</name>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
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
    <name>Utils::Settings::Helpers::RingSignalHelper</name>
    <message>
        <source>Standard ring signal</source>
        <translation>Standard-Klingelton</translation>
    </message>
    <message>
        <source>Select other...</source>
        <translation>Andere auswählen...</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>The sound file %1 cannot be found.</source>
        <translation>Die Audiodatei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The sound file %1 cannot be read.</source>
        <translation>Die Audiodatei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The sound file %1 is larger than %2 MB.</source>
        <translation>Die Audiodatei %1 ist größer als %2 MB.</translation>
    </message>
    <message>
        <source>The file %1 is not a WAV sound.</source>
        <translation>Die Datei %1 ist keine WAV-Audiodatei.</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::MediaPageHandler</name>
    <message>
        <source>Headset</source>
        <translation>Headset</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <source>Output device</source>
        <translation>Ausgabegerät</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Eingabegerät</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>Always start with my audio muted</source>
        <translation>Immer mit stummgeschaltetem Mikrofon beginnen</translation>
    </message>
    <message>
        <source>Ring device (alert signal)</source>
        <translation>Klingelgerät (Signalton)</translation>
    </message>
    <message>
        <source>Ring signal</source>
        <translation>Klingelton</translation>
    </message>
    <message>
        <source>Play tone for incoming message</source>
        <translation>Ton bei eingehender Nachricht abspielen</translation>
    </message>
    <message>
        <source>Capture device (video)</source>
        <translation>Aufnahmegerät (Video)</translation>
    </message>
    <message>
        <source>Always start with my video on</source>
        <translation>Immer mit eingeschaltetem Video beginnen</translation>
    </message>
    <message>
        <source>Video size</source>
        <translation>Videogröße</translation>
    </message>
    <message>
        <source>Test Call</source>
        <translation>Testanruf</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Standard verwenden</translation>
    </message>
    <message>
        <source>Use Output Device</source>
        <translation>Ausgabegerät verwenden</translation>
    </message>
    <message>
        <source>Open Sound File</source>
        <translation>Audiodatei öffnen</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Audiodateien (*.wav)</translation>
    </message>
</context>
<context>
    <name>SettingsProxySelection</name>
    <message>
        <source>No proxy</source>
        <translation>Kein Proxy</translation>
    </message>
    <message>
        <source>Use system proxy</source>
        <translation>System-Proxy verwenden</translation>
    </message>
    <message>
        <source>Use client proxy</source>
        <translation>Eigenen Proxy verwenden</translation>
    </message>
    <message>
        <source>Web Proxy Server</source>
        <translation>Web-Proxy-Server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Secure Web Proxy Server</source>
        <translation>Sicherer Web-Proxy-Server</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::AdvancedPageHandler</name>
    <message>
        <source>Basic Logging</source>
        <translation>Einfache Protokollierung</translation>
    </message>
    <message>
        <source>Detailed Logging</source>
        <translation>Detaillierte Protokollierung</translation>
    </message>
    <message>
        <source>Send Analytics</source>
        <translation>Nutzungsstatistik senden</translation>
    </message>
    <message>
        <source>Clear All Logs</source>
        <translation>Alle Protokolle löschen</translation>
    </message>
    <message>
        <source>Show Logs</source>
        <translation>Protokolle anzeigen</translation>
    </message>
    <message>
        <source>Clear All Cookies</source>
        <translation>Alle Cookies löschen</translation>
    </message>
    <message>
        <source>Restart this application for changes to take effect.</source>
        <translation>Starten Sie die Anwendung neu, damit die Änderungen wirksam werden.</translation>
    </message>
    <message>
        <source>Configuration URL</source>
        <translation>Konfigurations-URL</translation>
    </message>
    <message>
        <source>Call bridge</source>
        <translation>Konferenzbrücke</translation>
    </message>
    <message>
        <source>Phonenumber</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Moderator PIN</source>
        <translation>Moderator-PIN</translation>
    </message>
    <message>
        <source>PIN 1</source>
        <translation>PIN 1</translation>
    </message>
    <message>
        <source>PIN 2</source>
        <translation>PIN 2</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Delete all log files for this application?</source>
        <translation>Alle Protokolldateien dieser Anwendung löschen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete Logs</source>
        <translation>Protokolle löschen</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::GeneralPageHandler</name>
    <message>
        <source>Sign in automatically</source>
        <translation>Automatisch anmelden</translation>
    </message>
    <message>
        <source>Run this program when the system starts</source>
        <translation>Dieses Programm beim Systemstart ausführen</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>Kennwort ändern</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Aktuelles Kennwort</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Kennwort</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Kennwort vergessen?</translation>
    </message>
    <message>
        <source>Verify new password</source>
        <translation>Neues Kennwort bestätigen</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Kennwort speichern</translation>
    </message>
    <message>
        <source>Ask before deleting a contact</source>
        <translation>Vor dem Löschen eines Kontakts fragen</translation>
    </message>
    <message>
        <source>Ask before deleting history information</source>
        <translation>Vor dem Löschen des Verlaufs fragen</translation>
    </message>
    <message>
        <source>Ask before publishing location information</source>
        <translation>Vor dem Veröffentlichen des Standorts fragen</translation>
    </message>
    <message>
        <source>Ask before ending a communication</source>
        <translation>Vor dem Beenden einer Kommunikation fragen</translation>
    </message>
    <message>
        <source>Ask to hold a call when starting a new call</source>
        <translation>Beim Starten eines neuen Anrufs fragen, ob der laufende gehalten werden soll</translation>
    </message>
    <message>
        <source>Enable pop-up errors</source>
        <translation>Fehler als Pop-up anzeigen</translation>
    </message>
    <message>
        <source>Enable tooltips</source>
        <translation>Tooltips anzeigen</translation>
    </message>
    <message>
        <source>Enable spell checker</source>
        <translation>Rechtschreibprüfung aktivieren</translation>
    </message>
    <message>
        <source>Enable auto-capitalization</source>
        <translation>Automatische Großschreibung aktivieren</translation>
    </message>
    <message>
        <source>Enable Automatic Update</source>
        <translation>Automatische Aktualisierung aktivieren</translation>
    </message>
    <message>
        <source>Update Channel</source>
        <translation>Aktualisierungskanal</translation>
    </message>
    <message>
        <source>Current password isn&apos;t correct</source>
        <translation>Das aktuelle Kennwort ist nicht korrekt</translation>
    </message>
    <message>
        <source>New password can&apos;t be empty</source>
        <translation>Das neue Kennwort darf nicht leer sein</translation>
    </message>
    <message>
        <source>New passwords don&apos;t match</source>
        <translation>Die neuen Kennwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <translation>Fehlercode: %1</translation>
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
    <name>Utils::ExecutiveHandler</name>
    <message>
        <source>Call As:</source>
        <translation>Anrufen als:</translation>
    </message>
</context>
<context>
    <name>Utils::MenuActionStore</name>
    <message>
        <source>Add &amp;Chat</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>&amp;Chat hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Chat</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>&amp;Chat</translation>
    </message>
    <message>
        <source>End C&amp;all</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>&amp;Anruf beenden</translation>
    </message>
    <message>
        <source>Add Ca&amp;ll</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>An&amp;ruf hinzufügen</translation>
    </message>
    <message>
        <source>Ca&amp;ll</source>
        <comment>In Contacts/, Contact/ and Voicemail/ menus</comment>
        <translation>An&amp;rufen</translation>
    </message>
    <message>
        <source>Remove &amp;Video</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>&amp;Video entfernen</translation>
    </message>
    <message>
        <source>Add &amp;Video</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>&amp;Video hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Video Call</source>
        <comment>In Contacts/, Contact/ and Voicemail/ menus</comment>
        <translation>&amp;Videoanruf</translation>
    </message>
    <message>
        <source>End Call fro&amp;m Phone</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>Anruf vo&amp;m Telefon beenden</translation>
    </message>
    <message>
        <source>Add Call fro&amp;m Phone</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>Anruf vo&amp;m Telefon hinzufügen</translation>
    </message>
    <message>
        <source>Call fro&amp;m Phone</source>
        <comment>In Contacts/, Contact/ and Voicemail/ menus</comment>
        <translation>Anruf vo&amp;m Telefon</translation>
    </message>
    <message>
        <source>&amp;Join Room</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>Raum &amp;beitreten</translation>
    </message>
    <message>
        <source>&amp;Invite to My Room</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>In meinen Raum &amp;einladen</translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>&amp;E-Mail</translation>
    </message>
    <message>
        <source>V&amp;iew %1</source>
        <comment>In Contacts/ and Contact/ menus, %1 will be translated Ostrel text</comment>
        <translation>%1 &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Hide %1</source>
        <comment>In Contacts/ and Contact/ menus, %1 will be translated Ostrel text</comment>
        <translation>%1 &amp;ausblenden</translation>
    </message>
    <message>
        <source>Copy Phone &amp;Number</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>Telefon&amp;nummer kopieren</translation>
    </message>
    <message>
        <source>Set as &amp;Favorite</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>Als &amp;Favorit festlegen</translation>
    </message>
    <message>
        <source>Remove from &amp;Favorites</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>Aus &amp;Favoriten entfernen</translation>
    </message>
    <message>
        <source>&amp;View Profile</source>
        <comment>In ../Profile/ menu</comment>
        <translation>Profil &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Edit Profile</source>
        <comment>In ../Profile/ menu</comment>
        <translation>Profil &amp;bearbeiten</translation>
    </message>
    <message>
        <source>A&amp;dd to Contacts</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>Zu Kontakten &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>Abonnieren</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>Abonnement beenden</translation>
    </message>
    <message>
        <source>&amp;Delete Contact</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>Kontakt &amp;löschen</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <comment>In application_name/ menu on OSX platform, %1 is the application name</comment>
        <translation>%1 beenden</translation>
    </message>
    <message>
        <source>&amp;Exit %1</source>
        <comment>In File/ menu on Windows platform, %1 is the application name</comment>
        <translation>%1 &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Sign Out</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>&amp;Abmelden</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>&amp;Anmelden</translation>
    </message>
    <message>
        <source>&amp;Cancel Sign In</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>Anmeldung a&amp;bbrechen</translation>
    </message>
    <message>
        <source>E&amp;dit Server Address</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>Server&amp;adresse bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <comment>In Edit/ menu</comment>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <comment>In Edit/ menu</comment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>In Edit/ menu</comment>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <comment>In Edit/ menu</comment>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Emoji &amp;&amp; Symbols</source>
        <comment>In Edit/ menu</comment>
        <translation>Emoji &amp;&amp; Symbole</translation>
    </message>
    <message>
        <source>&amp;Delete Contacts</source>
        <comment>In ../Profile/ menu</comment>
        <translation>Kontakte &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Mute</source>
        <comment>In Calls/ menu</comment>
        <translation>&amp;Stummschalten</translation>
    </message>
    <message>
        <source>Volume &amp;Up</source>
        <comment>In Calls/ menu</comment>
        <translation>&amp;Lauter</translation>
    </message>
    <message>
        <source>Volume &amp;Down</source>
        <comment>In Calls/ menu</comment>
        <translation>&amp;Leiser</translation>
    </message>
    <message>
        <source>Connect Audio</source>
        <comment>In Meeting/ menu</comment>
        <translation>Audio verbinden</translation>
    </message>
    <message>
        <source>Disconnect Audio</source>
        <comment>In Meeting/ menu</comment>
        <translation>Audio trennen</translation>
    </message>
    <message>
        <source>Show Video Preview</source>
        <comment>In Meeting/ menu</comment>
        <translation>Videovorschau anzeigen</translation>
    </message>
    <message>
        <source>Hide Video Preview</source>
        <comment>In Meeting/ menu</comment>
        <translation>Videovorschau ausblenden</translation>
    </message>
    <message>
        <source>End Meeting</source>
        <comment>In Meeting/ menu</comment>
        <translation>Besprechung beenden</translation>
    </message>
    <message>
        <source>Accept</source>
        <comment>In Calls/ menu</comment>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>In Calls/ menu</comment>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Answer with Video</source>
        <comment>In Calls/ menu</comment>
        <translation>Mit Video annehmen</translation>
    </message>
    <message>
        <source>Decline</source>
        <comment>In Calls/ menu</comment>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <comment>In Window/ menu on OSX platform</comment>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Zoom</source>
        <comment>In Window/ menu on OSX platform</comment>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>In File/ menu on Windows platform and Window/ menu on OSX platform</comment>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close T&amp;ab</source>
        <comment>In File/ menu on Windows platform and Window/ menu on OSX platform</comment>
        <translation>T&amp;ab schließen</translation>
    </message>
    <message>
        <source>Select N&amp;ext Tab</source>
        <comment>In File/ menu on Windows platform and Window/ menu on OSX platform</comment>
        <translation>&amp;Nächsten Tab auswählen</translation>
    </message>
    <message>
        <source>Select P&amp;revious Tab</source>
        <comment>In File/ menu on Windows platform and Window/ menu on OSX platform</comment>
        <translation>&amp;Vorherigen Tab auswählen</translation>
    </message>
    <message>
        <source>Always &amp;on Top</source>
        <comment>In Window/ menu</comment>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>Main &amp;Window</source>
        <comment>In Window/ menu</comment>
        <translation>&amp;Hauptfenster</translation>
    </message>
    <message>
        <source>&amp;Change Profile Photo</source>
        <comment>In ../Profile Photo/ menu</comment>
        <translation>Profilfoto ä&amp;ndern</translation>
    </message>
    <message>
        <source>Clear &amp;Profile Photo</source>
        <comment>In ../Profile Photo/ menu</comment>
        <translation>&amp;Profilfoto entfernen</translation>
    </message>
    <message>
        <source>My &amp;Room</source>
        <comment>In Conversations/ menu</comment>
        <translation>Mein &amp;Raum</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <comment>In Window/ menu</comment>
        <translation>&amp;Kontakte</translation>
    </message>
    <message>
        <source>&amp;Enterprise Directory</source>
        <comment>In Window/ menu</comment>
        <translation>&amp;Unternehmensverzeichnis</translation>
    </message>
    <message>
        <source>Mark All as Viewed &amp;&amp; &amp;Read</source>
        <comment>In Window/ menu</comment>
        <translation>Alle als angesehen &amp;&amp; &amp;gelesen markieren</translation>
    </message>
    <message>
        <source>&amp;Dialpad</source>
        <comment>In Window/ menu</comment>
        <translation>&amp;Wähltastatur</translation>
    </message>
    <message>
        <source>&amp;Web Links</source>
        <comment>In Window/ menu</comment>
        <translation>&amp;Weblinks</translation>
    </message>
    <message>
        <source>Web Links 2</source>
        <comment>In Window/ menu</comment>
        <translation>Weblinks 2</translation>
    </message>
    <message>
        <source>Web Links 3</source>
        <comment>In Window/ menu</comment>
        <translation>Weblinks 3</translation>
    </message>
    <message>
        <source>Web Links 4</source>
        <comment>In Window/ menu</comment>
        <translation>Weblinks 4</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>In Window/ menu, %1 will be translated Ostrel text</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>&amp;Team Telephony</source>
        <comment>In Window/ menu</comment>
        <translation>&amp;Teamtelefonie</translation>
    </message>
    <message>
        <source>&amp;Show Calls</source>
        <comment>In ../Calls/ menu</comment>
        <translation>Anrufe &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Mark as Viewed</source>
        <comment>In ../Calls/ and ../Voicemails/  menus</comment>
        <translation>Als angesehen &amp;markieren</translation>
    </message>
    <message>
        <source>&amp;Show Chats</source>
        <comment>In ../Chat History/ menu</comment>
        <translation>Chats &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Mark as Read</source>
        <comment>In ../Chats/ menu</comment>
        <translation>Als gelesen &amp;markieren</translation>
    </message>
    <message>
        <source>&amp;Show Voicemail</source>
        <comment>In ../Voicemail/ menu</comment>
        <translation>Voicemail &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;New Chat</source>
        <comment>In Conversations/ menu</comment>
        <translation>&amp;Neuer Chat</translation>
    </message>
    <message>
        <source>&amp;New Contact</source>
        <comment>In Contacts/ menu</comment>
        <translation>&amp;Neuer Kontakt</translation>
    </message>
    <message>
        <source>New G&amp;roup</source>
        <comment>In Contacts/ menu</comment>
        <translation>Neue G&amp;ruppe</translation>
    </message>
    <message>
        <source>&amp;Search Contacts</source>
        <comment>In Contacts/ menu</comment>
        <translation>Kontakte &amp;suchen</translation>
    </message>
    <message>
        <source>Show In-Call &amp;Dialpad</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>&amp;Wähltastatur im Anruf anzeigen</translation>
    </message>
    <message>
        <source>Show &amp;Window</source>
        <comment>In ../any_communication/ menu</comment>
        <translation>&amp;Fenster anzeigen</translation>
    </message>
    <message>
        <source>Open &amp;Tab</source>
        <comment>In ../any_communication/ menu</comment>
        <translation>&amp;Tab öffnen</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>Fenster ausblenden</translation>
    </message>
    <message>
        <source>Show All Chat History</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>Gesamten Chatverlauf anzeigen</translation>
    </message>
    <message>
        <source>Lock Audio Conference</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>Audiokonferenz sperren</translation>
    </message>
    <message>
        <source>Unlock Audio Conference</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>Audiokonferenz entsperren</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <comment>In View/ menu</comment>
        <translation>Vollbild aktivieren</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <comment>In View/ menu</comment>
        <translation>Vollbild beenden</translation>
    </message>
    <message>
        <source>View &amp;Participants</source>
        <comment>In Communication/, View/ and ../any_communication/ menus</comment>
        <translation>&amp;Teilnehmer anzeigen</translation>
    </message>
    <message>
        <source>Hide &amp;Participants</source>
        <comment>In Communication/, View/ and ../any_communication/ menus</comment>
        <translation>&amp;Teilnehmer ausblenden</translation>
    </message>
    <message>
        <source>Dismiss All Participants</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>Alle Teilnehmer entfernen</translation>
    </message>
    <message>
        <source>Mute All Participants</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>Alle Teilnehmer stummschalten</translation>
    </message>
    <message>
        <source>Unmute All Participants</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>Stummschaltung aller Teilnehmer aufheben</translation>
    </message>
    <message>
        <source>My Profile</source>
        <comment>In Window/ menu</comment>
        <translation>Mein Profil</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <comment>In ../Contact/ menu</comment>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Cancel Edit</source>
        <comment>In ../Contact/ menu</comment>
        <translation>Bearbeitung abbrechen</translation>
    </message>
    <message>
        <source>Import Directory Information to Profile</source>
        <comment>In ../Contact/ menu</comment>
        <translation>Verzeichnisinformationen ins Profil importieren</translation>
    </message>
    <message>
        <source>&amp;Add to Contacts</source>
        <comment>In ../Contact/ and ../Profile/ menus</comment>
        <translation>Zu Kontakten &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Send &amp;File</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>&amp;Datei senden</translation>
    </message>
    <message>
        <source>Sta&amp;rt Sharing</source>
        <comment>In ../Sharing/ menu</comment>
        <translation>Freigabe &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Pause Sharing</source>
        <comment>In ../Sharing/ menu</comment>
        <translation>Freigabe &amp;anhalten</translation>
    </message>
    <message>
        <source>Resume Sharing</source>
        <comment>In ../Sharing/ menu</comment>
        <translation>Freigabe fortsetzen</translation>
    </message>
    <message>
        <source>Fit To Screen</source>
        <comment>In ../Sharing/ menu</comment>
        <translation>An Bildschirm anpassen</translation>
    </message>
    <message>
        <source>50%</source>
        <comment>In ../Sharing/ menu</comment>
        <translation>50 %</translation>
    </message>
    <message>
        <source>100% Actual Size</source>
        <comment>In ../Sharing/ menu</comment>
        <translation>100 % Originalgröße</translation>
    </message>
    <message>
        <source>200%</source>
        <comment>In ../Sharing/ menu</comment>
        <translation>200 %</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <comment>In ../Sharing/ menu</comment>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <comment>In ../Sharing/ menu</comment>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>&amp;End Sharing</source>
        <comment>In ../Sharing/ menu</comment>
        <translation>Freigabe &amp;beenden</translation>
    </message>
    <message>
        <source>Sh&amp;ow %1 When Sharing</source>
        <comment>In ../Sharing/, %1 is the application name</comment>
        <translation>%1 bei Freigabe an&amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Allow Participant Share</source>
        <comment>In ../Sharing/ menu</comment>
        <translation>Freigabe durch Teilnehmer &amp;erlauben</translation>
    </message>
    <message>
        <source>Mute Participant</source>
        <comment>In Communication/any_participant/ and ../any_communication/any_participant/ menus</comment>
        <translation>Teilnehmer stummschalten</translation>
    </message>
    <message>
        <source>Unmute Participant</source>
        <comment>In Communication/any_participant/ and ../any_communication/any_participant/ menus</comment>
        <translation>Stummschaltung des Teilnehmers aufheben</translation>
    </message>
    <message>
        <source>Private Chat</source>
        <comment>In Communication/any_participant/ and ../any_communication/any_participant/ menus</comment>
        <translation>Privater Chat</translation>
    </message>
    <message>
        <source>Dismiss Participant</source>
        <comment>In Communication/any_participant/ and ../any_communication/any_participant/ menus</comment>
        <translation>Teilnehmer entfernen</translation>
    </message>
    <message>
        <source>Promote to Moderator</source>
        <comment>In Communication/any_participant/ and ../any_communication/any_participant/ menus</comment>
        <translation>Zum Moderator ernennen</translation>
    </message>
    <message>
        <source>Demote from Moderator</source>
        <comment>In Communication/any_participant/ and ../any_communication/any_participant/ menus</comment>
        <translation>Als Moderator absetzen</translation>
    </message>
    <message>
        <source>Copy Recent Attendee List to Clipboard</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>Letzte Teilnehmerliste in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <comment>In Help/ and application_name/ menus</comment>
        <translation>Nach Updates suchen...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>File menu title</comment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>Edit menu title</comment>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <comment>Contacts menu title</comment>
        <translation>&amp;Kontakte</translation>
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
    <message>
        <source>&amp;View</source>
        <comment>View menu title</comment>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Meeting</source>
        <comment>Meeting menu title</comment>
        <translation>Bes&amp;prechung</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <comment>Window menu title</comment>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Help menu title</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Communication</source>
        <comment>Communication menu title</comment>
        <translation>&amp;Kommunikation</translation>
    </message>
    <message>
        <source>&amp;Contact</source>
        <comment>Contact menu title</comment>
        <translation>K&amp;ontakt</translation>
    </message>
    <message>
        <source>&amp;Groups</source>
        <comment>In Contacts/ menu</comment>
        <translation>&amp;Gruppen</translation>
    </message>
    <message>
        <source>E&amp;xecutive Assistant</source>
        <comment>In Calls/ menu</comment>
        <translation>&amp;Assistenz</translation>
    </message>
    <message>
        <source>&amp;Voicemail</source>
        <comment>In Calls/ menu</comment>
        <translation>&amp;Voicemail</translation>
    </message>
    <message>
        <source>&amp;Sharing</source>
        <comment>In Conversations/any_communication/ and Communication/ menus</comment>
        <translation>&amp;Freigabe</translation>
    </message>
    <message>
        <source>&amp;Transfer To</source>
        <comment>In Conversations/any_communication/ and Communication/ menus</comment>
        <translation>&amp;Weiterleiten an</translation>
    </message>
    <message>
        <source>Co&amp;nference With</source>
        <comment>In Conversations/any_communication/ and Communication/ menus</comment>
        <translation>&amp;Konferenz mit</translation>
    </message>
    <message>
        <source>Ca&amp;lls</source>
        <comment>In Window/ menu</comment>
        <translation>An&amp;rufe</translation>
    </message>
    <message>
        <source>Chat Hi&amp;story</source>
        <comment>In Window/ menu</comment>
        <translation>Chat&amp;verlauf</translation>
    </message>
    <message>
        <source>Vo&amp;icemails</source>
        <comment>In Window/ menu</comment>
        <translation>Vo&amp;icemails</translation>
    </message>
    <message>
        <source>&amp;Profile</source>
        <comment>In Contacts/, Communication/any_participant/, Conversations/any_communication/any_participant/ and Contact/ menus</comment>
        <translation>&amp;Profil</translation>
    </message>
    <message>
        <source>Add to Group</source>
        <comment>In .../Profile/ menu</comment>
        <translation>Zu Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <comment>In .../Profile/ menu</comment>
        <translation>Aus Gruppe entfernen</translation>
    </message>
    <message>
        <source>Call Sec&amp;urity</source>
        <comment>In ../any_communication/ and Communication/ menus</comment>
        <translation>Anruf&amp;sicherheit</translation>
    </message>
    <message>
        <source>Call &amp;Recording</source>
        <comment>In ../any_communication/ and Communication/ menus</comment>
        <translation>Anruf&amp;aufzeichnung</translation>
    </message>
    <message>
        <source>&amp;My Room Invitations</source>
        <comment>In Conversations/ menus</comment>
        <translation>Einladungen in &amp;meinen Raum</translation>
    </message>
    <message>
        <source>&amp;Profile Photo</source>
        <comment>In Window/ menus</comment>
        <translation>&amp;Profilfoto</translation>
    </message>
    <message>
        <source>&amp;Retrieve Parked Call</source>
        <comment>In Calls/ menus</comment>
        <translation>Geparkten Anruf &amp;abholen</translation>
    </message>
</context>
<context>
    <name>Utils::MenuBarHandler</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>Utils::ActionsHelper</name>
    <message>
        <source>%1Work</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1Geschäftlich</translation>
    </message>
    <message>
        <source>%1Mobile</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1Mobil</translation>
    </message>
    <message>
        <source>%1Personal</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1Privat</translation>
    </message>
    <message>
        <source>%1Extension</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1Durchwahl</translation>
    </message>
    <message>
        <source>Pa%1ger</source>
        <comment>%1 is the hotkey location</comment>
        <translation>Pa%1ger</translation>
    </message>
    <message>
        <source>%1Conference</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1Konferenz</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Move First</source>
        <translation>An den Anfang</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move Last</source>
        <translation>Ans Ende</translation>
    </message>
</context>
<context>
    <name>Utils::MenuHandler</name>
    <message>
        <source>Add to Group</source>
        <translation>Zu Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <translation>Aus Gruppe entfernen</translation>
    </message>
    <message>
        <source>Delete Contacts</source>
        <translation>Kontakte löschen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Mark as New</source>
        <translation>Als neu markieren</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Mark Selected Viewed</source>
        <translation>Ausgewählte als gesehen markieren</translation>
    </message>
    <message>
        <source>Mark Selected New</source>
        <translation>Ausgewählte als neu markieren</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Ausgewählte löschen</translation>
    </message>
    <message>
        <source>Mark as Viewed</source>
        <translation>Als gesehen markieren</translation>
    </message>
    <message>
        <source>Mark Calls as Viewed</source>
        <translation>Anrufe als gesehen markieren</translation>
    </message>
    <message>
        <source>Mark Voicemails as Viewed</source>
        <translation>Sprachnachrichten als gesehen markieren</translation>
    </message>
    <message>
        <source>Mark All as Viewed</source>
        <translation>Alle als gesehen markieren</translation>
    </message>
    <message>
        <source>Mark All as Read</source>
        <translation>Alle als gelesen markieren</translation>
    </message>
    <message>
        <source>Join My Room</source>
        <translation>Meinem Raum beitreten</translation>
    </message>
    <message>
        <source>Configure My Room</source>
        <translation>Meinen Raum einrichten</translation>
    </message>
    <message>
        <source>Add Room</source>
        <translation>Raum hinzufügen</translation>
    </message>
</context>
<context>
    <name>Models::ConfRoomErrorInfoModel</name>
    <message>
        <source>Calls are currently unavailable. If the problem persists, contact your administrator.</source>
        <extracomment>ERROR</extracomment>
        <translation>Anrufe sind derzeit nicht verfügbar. Wenn das Problem weiterhin besteht, wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>Chat is currently unavailable. If the problem persists, contact your administrator.</source>
        <extracomment>ERROR</extracomment>
        <translation>Chat ist derzeit nicht verfügbar. Wenn das Problem weiterhin besteht, wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>Calls and chat are currently unavailable. If the problem persists, contact your administrator.</source>
        <extracomment>ERROR</extracomment>
        <translation>Anrufe und Chat sind derzeit nicht verfügbar. Wenn das Problem weiterhin besteht, wenden Sie sich an Ihren Administrator.</translation>
    </message>
</context>
<context>
    <name>QML::ConferenceRoomAppWindow</name>
    <message>
        <source>Application is unable to connect to the server. Check your internet connection. If the problem persists please contact your administrator.</source>
        <extracomment>ERROR</extracomment>
        <translation>Die Anwendung kann keine Verbindung zum Server herstellen. Prüfen Sie Ihre Internetverbindung. Wenn das Problem weiterhin besteht, wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>Unable to sign in because of an authentication issue. Please contact your administrator.</source>
        <extracomment>ERROR</extracomment>
        <translation>Die Anmeldung ist wegen eines Authentifizierungsproblems nicht möglich. Wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>Connection to server failed. Try again later. If the problem persists please contact your administrator.</source>
        <extracomment>ERROR</extracomment>
        <translation>Die Verbindung zum Server ist fehlgeschlagen. Versuchen Sie es später erneut. Wenn das Problem weiterhin besteht, wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>This device is not properly registered. Please contact your system administrator.</source>
        <extracomment>ERROR</extracomment>
        <translation>Dieses Gerät ist nicht richtig registriert. Wenden Sie sich an Ihren Systemadministrator.</translation>
    </message>
    <message>
        <source>Configuration error, please contact your administrator.</source>
        <extracomment>ERROR</extracomment>
        <translation>Konfigurationsfehler, wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>An update is available. The update will begin in %1 mins</source>
        <translation>Ein Update ist verfügbar. Das Update beginnt in %1 Min.</translation>
    </message>
    <message>
        <source>My Room</source>
        <translation>Mein Raum</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source>Conference PIN</source>
        <translation>Konferenz-PIN</translation>
    </message>
    <message>
        <source>Conference ID</source>
        <translation>Konferenz-ID</translation>
    </message>
    <message>
        <source>Participant PIN</source>
        <translation>Teilnehmer-PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Access code</source>
        <translation>Zugangscode</translation>
    </message>
    <message>
        <source>Pass code</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>pc</source>
        <translation>pc</translation>
    </message>
</context>
<context>
    <name>CRUpdateNotification</name>
    <message>
        <source>NOT NOW</source>
        <translation>NICHT JETZT</translation>
    </message>
</context>
<context>
    <name>CRSessionErrorsBox</name>
    <message>
        <source>Invalid configuration. Please contact your administrator.</source>
        <translation>Ungültige Konfiguration. Wenden Sie sich an Ihren Administrator.</translation>
    </message>
</context>
<context>
    <name>CRViewSelector</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Dialpad</source>
        <translation>Wähltastatur</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>CRSearchView</name>
    <message>
        <source>Search to join</source>
        <translation>Suchen und teilnehmen</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>Recent:</source>
        <translation>Zuletzt:</translation>
    </message>
</context>
<context>
    <name>CRAboutView</name>
    <message>
        <source>&lt;b&gt;Meridel Conference Room&lt;/b&gt; makes your conference experience simple, intuitive, and fast.&lt;br/&gt;&lt;br/&gt;Make direct voice and video calls, and through integration with Quorvel&apos;s suite of Meridel products, join in voice and video conference calls, chat sessions, and shared content with other people listed in your directory. Schedule the conference room on your calendar, and connect effortlessly when you arrive.</source>
        <translation>&lt;b&gt;Meridel Conference Room&lt;/b&gt; macht Ihre Konferenzen einfach, intuitiv und schnell.&lt;br/&gt;&lt;br/&gt;Führen Sie direkte Sprach- und Videoanrufe und nehmen Sie dank der Integration in die Meridel-Produkte von Quorvel an Sprach- und Videokonferenzen, Chats und geteilten Inhalten mit anderen Personen aus Ihrem Verzeichnis teil. Planen Sie den Konferenzraum in Ihrem Kalender und verbinden Sie sich mühelos, wenn Sie ankommen.</translation>
    </message>
</context>
<context>
    <name>CRDialpadView</name>
    <message>
        <source>Enter number</source>
        <translation>Nummer eingeben</translation>
    </message>
    <message>
        <source>CALL</source>
        <translation>ANRUFEN</translation>
    </message>
</context>
<context>
    <name>CRIncomingCall</name>
    <message>
        <source>INCOMING CALL</source>
        <translation>EINGEHENDER ANRUF</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>ANSWER</source>
        <translation>ANNEHMEN</translation>
    </message>
    <message>
        <source>DECLINE</source>
        <translation>ABLEHNEN</translation>
    </message>
</context>
<context>
    <name>CRCommunicationView</name>
    <message>
        <source>Closing idle conference in 30 seconds.
Click or tap any key to cancel.</source>
        <translation>Die untätige Konferenz wird in 30 Sekunden geschlossen.
Klicken oder eine beliebige Taste drücken, um abzubrechen.</translation>
    </message>
    <message>
        <source>Enter digits</source>
        <translation>Ziffern eingeben</translation>
    </message>
    <message>
        <source>ROOM: %1</source>
        <translation>RAUM: %1</translation>
    </message>
    <message>
        <source>VOICE CONFERENCE</source>
        <translation>SPRACHKONFERENZ</translation>
    </message>
    <message>
        <source>VOICE CALL WITH</source>
        <translation>SPRACHANRUF MIT</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>CRSessionControls</name>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Hide My Video</source>
        <translation>Mein Video ausblenden</translation>
    </message>
    <message>
        <source>Unmute Voice</source>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <source>Mute Voice</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>Add Video Call</source>
        <translation>Videoanruf hinzufügen</translation>
    </message>
    <message>
        <source>End Video</source>
        <translation>Video beenden</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation>Video hinzufügen</translation>
    </message>
    <message>
        <source>End Call</source>
        <translation>Anruf beenden</translation>
    </message>
    <message>
        <source>Add Call</source>
        <translation>Anruf hinzufügen</translation>
    </message>
    <message>
        <source>Leave Room</source>
        <translation>Raum verlassen</translation>
    </message>
</context>
<context>
    <name>CRCalendarEvents</name>
    <message>
        <source>Calendar cannot be accessed. Please contact your administrator.</source>
        <translation>Auf den Kalender kann nicht zugegriffen werden. Wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>SYNCHRONIZING CALENDAR</source>
        <translation>KALENDER WIRD SYNCHRONISIERT</translation>
    </message>
    <message>
        <source>NO UPCOMING MEETINGS</source>
        <translation>KEINE ANSTEHENDEN BESPRECHUNGEN</translation>
    </message>
</context>
<context>
    <name>CREventDelegate</name>
    <message>
        <source>CURRENT MEETING</source>
        <translation>AKTUELLE BESPRECHUNG</translation>
    </message>
    <message>
        <source>UPCOMING MEETING</source>
        <translation>ANSTEHENDE BESPRECHUNG</translation>
    </message>
    <message>
        <source>NEXT MEETING</source>
        <translation>NÄCHSTE BESPRECHUNG</translation>
    </message>
    <message>
        <source>CALL</source>
        <translation>ANRUFEN</translation>
    </message>
    <message>
        <source>JOIN</source>
        <translation>TEILNEHMEN</translation>
    </message>
    <message>
        <source>Location: Contact organizer</source>
        <translation>Ort: Organisator kontaktieren</translation>
    </message>
</context>
<context>
    <name>CRJoinRoomError</name>
    <message>
        <source>%1 - Room unavailable. Make a voice call?</source>
        <translation>%1 - Raum nicht verfügbar. Sprachanruf starten?</translation>
    </message>
    <message>
        <source>%1 - Contact information unavailable.</source>
        <translation>%1 - Kontaktinformationen nicht verfügbar.</translation>
    </message>
    <message>
        <source>CALL</source>
        <translation>ANRUFEN</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
</context>
<context>
    <name>CRConferenceInfo</name>
    <message>
        <source>No active call</source>
        <translation>Kein aktiver Anruf</translation>
    </message>
    <message>
        <source>Conference ID %1</source>
        <translation>Konferenz-ID %1</translation>
    </message>
</context>
<context>
    <name>CRParticipantList</name>
    <message>
        <source>Room: %1</source>
        <translation>Raum: %1</translation>
    </message>
    <message>
        <source>not in call</source>
        <translation>nicht im Anruf</translation>
    </message>
    <message>
        <source>owner</source>
        <translation>Eigentümer</translation>
    </message>
</context>
<context>
    <name>CommunicationUi</name>
    <message>
        <source>You are sharing</source>
        <translation>Sie teilen gerade</translation>
    </message>
</context>
<context>
    <name>QML::LogsUploaderDialog</name>
    <message>
        <source>Upload logs</source>
        <translation>Protokolle hochladen</translation>
    </message>
</context>
<context>
    <name>LogsUploaderDialog</name>
    <message>
        <source>Log upload is in progress.</source>
        <translation>Die Protokolle werden hochgeladen.</translation>
    </message>
    <message>
        <source>Logs successfully uploaded.</source>
        <translation>Protokolle erfolgreich hochgeladen.</translation>
    </message>
    <message>
        <source>Log upload failed.</source>
        <translation>Hochladen der Protokolle fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Upload logs</source>
        <translation>Protokolle hochladen</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QML::ConferenceRoom::ConferenceRoomAdminUi</name>
    <message>
        <source>Everyday</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
</context>
<context>
    <name>Zelcor::Utils::ConferenceRoomHelper</name>
    <message>
        <source>Unknown calendar type %1.</source>
        <translation>Unbekannter Kalendertyp %1.</translation>
    </message>
    <message>
        <source>A value may have at most %1 characters.</source>
        <translation>Ein Wert darf höchstens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>A value may not hold line breaks or control characters.</source>
        <translation>Ein Wert darf keine Zeilenumbrüche oder Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>The passwords cannot be stored: there is no credential store.</source>
        <translation>Die Kennwörter können nicht gespeichert werden: Es gibt keinen Anmeldedatenspeicher.</translation>
    </message>
    <message>
        <source>The passwords could not be stored.</source>
        <translation>Die Kennwörter konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The configuration could not be saved: %1</source>
        <translation>Die Konfiguration konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>CRSetup</name>
    <message>
        <source>SETUP</source>
        <translation>EINRICHTUNG</translation>
    </message>
    <message>
        <source>Connect to Calendar</source>
        <translation>Mit Kalender verbinden</translation>
    </message>
    <message>
        <source>Choose Calendar</source>
        <translation>Kalender wählen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Session Behavior</source>
        <translation>Sitzungsverhalten</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Something went wrong. Please re-enter your %1.</source>
        <translation>Etwas ist schiefgelaufen. Bitte geben Sie Ihre %1 erneut ein.</translation>
    </message>
    <message>
        <source>calendar credentials</source>
        <translation>Kalender-Anmeldedaten</translation>
    </message>
    <message>
        <source>Saving changes, this might take a few minutes. Please wait</source>
        <translation>Änderungen werden gespeichert, dies kann einige Minuten dauern. Bitte warten</translation>
    </message>
</context>
<context>
    <name>CRSetupSigninView</name>
    <message>
        <source>GET STARTED</source>
        <translation>LOS GEHT&apos;S</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Zugangscode</translation>
    </message>
    <message>
        <source>Client URL</source>
        <translation>Client-URL</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Signing In</source>
        <translation>Anmeldung läuft</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>CRSetupEulaView</name>
    <message>
        <source>END-USER LICENSE AGREEMENT

This software is licensed, not sold. It may be used on this conference-room device only, under the terms agreed with your provider. The software is provided as is, without warranty of any kind. The provider collects the diagnostic data needed to run the service, as described in its privacy statement.</source>
        <translation>ENDBENUTZER-LIZENZVERTRAG

Diese Software wird lizenziert, nicht verkauft. Sie darf nur auf diesem Konferenzraumgerät und zu den mit Ihrem Anbieter vereinbarten Bedingungen verwendet werden. Die Software wird ohne Mängelgewähr und ohne jede Garantie bereitgestellt. Der Anbieter erhebt die für den Betrieb des Dienstes nötigen Diagnosedaten, wie in seiner Datenschutzerklärung beschrieben.</translation>
    </message>
    <message>
        <source>I agree and accept.</source>
        <translation>Ich stimme zu und akzeptiere.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>Ich stimme zu</translation>
    </message>
</context>
<context>
    <name>CRSetupConnectWithCalendarView</name>
    <message>
        <source>Choose a calendar for this conference room.</source>
        <translation>Wählen Sie einen Kalender für diesen Konferenzraum.</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Kalender</translation>
    </message>
    <message>
        <source>Office 365</source>
        <translation>Office 365</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Exchange</translation>
    </message>
    <message>
        <source>Skip this step</source>
        <translation>Diesen Schritt überspringen</translation>
    </message>
    <message>
        <source>Currently signed in as %1. %2</source>
        <translation>Derzeit angemeldet als %1. %2</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Sign in to Google Calendar</source>
        <translation>Bei Google Kalender anmelden</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Server Management URL</source>
        <translation>Serververwaltungs-URL</translation>
    </message>
    <message>
        <source>Exchange Web Server URL</source>
        <translation>Exchange-Webserver-URL</translation>
    </message>
</context>
<context>
    <name>CRSetupCalendarSelectionView</name>
    <message>
        <source>Signed in as &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>Angemeldet als &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Choose the calendar for this conference room.</source>
        <translation>Wählen Sie den Kalender für diesen Konferenzraum.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>CRSetupLanguageView</name>
    <message>
        <source>Select language.</source>
        <translation>Sprache wählen.</translation>
    </message>
</context>
<context>
    <name>CRSetupSessionBehaviorView</name>
    <message>
        <source>Set up how the system behaves in various situations.</source>
        <translation>Legen Sie fest, wie sich das System in verschiedenen Situationen verhält.</translation>
    </message>
    <message>
        <source>Always show meeting title</source>
        <translation>Besprechungstitel immer anzeigen</translation>
    </message>
    <message>
        <source>Calls default to video</source>
        <translation>Anrufe standardmäßig mit Video</translation>
    </message>
    <message>
        <source>Display last name first</source>
        <translation>Nachname zuerst anzeigen</translation>
    </message>
</context>
<context>
    <name>CRSetupUpgradeView</name>
    <message>
        <source>Set up how the upgrade behaves.</source>
        <translation>Legen Sie fest, wie sich die Aktualisierung verhält.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Ask user&apos;s permission before installing.</source>
        <translation>Vor der Installation um Erlaubnis fragen.</translation>
    </message>
</context>
<context>
    <name>CRSetupExitView</name>
    <message>
        <source>Set up complete.

To begin, sign out from this admin account, and sign in to the client account.

Happy Conferencing!</source>
        <translation>Einrichtung abgeschlossen.

Melden Sie sich zum Beginnen von diesem Administratorkonto ab und mit dem Client-Konto an.

Viel Erfolg bei Ihren Konferenzen!</translation>
    </message>
</context>
</TS>
