<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>All-in-one unified communications</source>
        <translation>Einheitliche Kommunikation in einer Anwendung</translation>
    </message>
    <message>
        <source>Leverage the power of %1 to allow users to access business communications and collaboration services from their favorite devices - wherever they happen to be.</source>
        <translation>Nutzen Sie %1, damit Benutzer von ihren bevorzugten Geräten aus auf geschäftliche Kommunikations- und Zusammenarbeitsdienste zugreifen können – wo immer sie sich gerade befinden.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Access Code %1</source>
        <translation>Zugangscode %1</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <translation>Copyright © %1 %2. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>www.tarnel.example</source>
        <translation>www.tarnel.example</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Build %1</translation>
    </message>
</context>
<context>
    <name>AdvancedPresence</name>
    <message>
        <source>Forever</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 Minuten</translation>
    </message>
    <message>
        <source>45 Minutes</source>
        <translation>45 Minuten</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 Stunden</translation>
    </message>
    <message>
        <source>3 Hours</source>
        <translation>3 Stunden</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 Stunden</translation>
    </message>
    <message>
        <source>24 Hours</source>
        <translation>24 Stunden</translation>
    </message>
    <message>
        <source>End of Today</source>
        <translation>Ende des heutigen Tages</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Benutzerdefiniert...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Availability Settings</source>
        <translation>Verfügbarkeitseinstellungen</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>%1 until %2.</source>
        <translation>%1 bis %2.</translation>
    </message>
    <message>
        <source>forever</source>
        <translation>unbegrenzt</translation>
    </message>
    <message>
        <source>Transfer Calls to:</source>
        <translation>Anrufe weiterleiten an:</translation>
    </message>
    <message>
        <source>If &quot;Do Not Transfer&quot; is selected, unanswered calls will be sent to your voicemail.</source>
        <translation>Wenn „Nicht weiterleiten“ ausgewählt ist, werden unbeantwortete Anrufe an Ihre Voicemail gesendet.</translation>
    </message>
    <message>
        <source>Silent Alert</source>
        <translation>Stiller Alarm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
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
    <message>
        <source>Connection Error</source>
        <extracomment>ERROR TITLE for Client is unable to connect to the server. Check your internet connection. If the problem persists please contact your service provider.
----------
ERROR TITLE for Connection to server failed. Try again later. If the problem persists please contact your service provider.</extracomment>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>Client is unable to connect to the server. Check your internet connection. If the problem persists please contact your service provider.</source>
        <extracomment>ERROR DESCRIPTION Client is unable to connect to the server. Check your internet connection. If the problem persists please contact your service provider.</extracomment>
        <translation>Der Client kann keine Verbindung zum Server herstellen. Prüfen Sie Ihre Internetverbindung. Wenn das Problem weiterhin besteht, wenden Sie sich an Ihren Dienstanbieter.</translation>
    </message>
    <message>
        <source>Unable to login</source>
        <extracomment>ERROR TITLE for Authentication failed</extracomment>
        <translation>Anmeldung nicht möglich</translation>
    </message>
    <message>
        <source>You&apos;ve entered an incorrect username or password.</source>
        <extracomment>ERROR DESCRIPTION Authentication failed</extracomment>
        <translation>Sie haben einen falschen Benutzernamen oder ein falsches Kennwort eingegeben.</translation>
    </message>
    <message>
        <source>Connection to server failed. Try again later. If the problem persists please contact your service provider.</source>
        <extracomment>ERROR DESCRIPTION Connection to server failed. Try again later. If the problem persists please contact your service provider.</extracomment>
        <translation>Die Verbindung zum Server ist fehlgeschlagen. Versuchen Sie es später erneut. Wenn das Problem weiterhin besteht, wenden Sie sich an Ihren Dienstanbieter.</translation>
    </message>
    <message>
        <source>Failed to retrieve configuration</source>
        <extracomment>ERROR TITLE for This device is not properly registered. Please contact your system administrator.</extracomment>
        <translation>Konfiguration konnte nicht abgerufen werden</translation>
    </message>
    <message>
        <source>This device is not properly registered. Please contact your system administrator.</source>
        <extracomment>ERROR DESCRIPTION This device is not properly registered. Please contact your system administrator.</extracomment>
        <translation>Dieses Gerät ist nicht richtig registriert. Wenden Sie sich an Ihren Systemadministrator.</translation>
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
    <message>
        <source>Sign in Failed</source>
        <extracomment>ERROR TITLE for Authentication failed</extracomment>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not authenticate your PIV Card. Contact your administrator.</source>
        <extracomment>ERROR DESCRIPTION Authentication failed</extracomment>
        <translation>Ihre PIV-Karte konnte nicht authentifiziert werden. Wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>The client was unable to display any content. The client will logout. Please sign in again and if the problem persists contact your system administrator.</source>
        <translation>Der Client konnte keine Inhalte anzeigen und meldet Sie ab. Melden Sie sich erneut an. Wenn das Problem weiterhin besteht, wenden Sie sich an Ihren Systemadministrator.</translation>
    </message>
    <message>
        <source>The client was unable to display any content. The client will exit. Restart the client and if the problem persists contact your system administrator.</source>
        <translation>Der Client konnte keine Inhalte anzeigen und wird beendet. Starten Sie den Client neu. Wenn das Problem weiterhin besteht, wenden Sie sich an Ihren Systemadministrator.</translation>
    </message>
    <message>
        <source>Unable to Show Content</source>
        <translation>Inhalt kann nicht angezeigt werden</translation>
    </message>
    <message>
        <source>A problem was encountered while removing the existing version of %1.</source>
        <translation>Beim Entfernen der vorhandenen Version von %1 ist ein Problem aufgetreten.</translation>
    </message>
    <message>
        <source>%1 is still running.</source>
        <translation>%1 wird noch ausgeführt.</translation>
    </message>
    <message>
        <source>A compatible version of Microsoft Outlook was not found. This add-in compatible with Microsoft Outlook 2007, 2010, 2013 and 2016 (32 and 64-bit).</source>
        <translation>Es wurde keine kompatible Version von Microsoft Outlook gefunden. Dieses Add-in ist mit Microsoft Outlook 2007, 2010, 2013 und 2016 (32 und 64 Bit) kompatibel.</translation>
    </message>
    <message>
        <source>Found process OUTLOOK.EXE using some of %1 components. You must close it to complete the uninstallation.</source>
        <translation>Der Prozess OUTLOOK.EXE verwendet Komponenten von %1. Sie müssen ihn schließen, um die Deinstallation abzuschließen.</translation>
    </message>
    <message>
        <source>Visual Studio 2010 Tools for Office Runtime is not installed. Installation cannot proceed until the runtime is installed.</source>
        <translation>Visual Studio 2010 Tools for Office Runtime ist nicht installiert. Die Installation kann erst fortgesetzt werden, wenn die Laufzeitumgebung installiert ist.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Wird installiert...</translation>
    </message>
    <message>
        <source>Install successful, relaunching...</source>
        <translation>Installation erfolgreich, Neustart...</translation>
    </message>
    <message>
        <source>Install successful.</source>
        <translation>Installation erfolgreich.</translation>
    </message>
    <message>
        <source>An error occurred.</source>
        <translation>Ein Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>See below for more details.</source>
        <translation>Weitere Details finden Sie unten.</translation>
    </message>
    <message>
        <source>If the problem persists please contact your system administrator or try to manually run the installer from the downloaded file.</source>
        <translation>Wenn das Problem weiterhin besteht, wenden Sie sich an Ihren Systemadministrator, oder führen Sie das Installationsprogramm aus der heruntergeladenen Datei manuell aus.</translation>
    </message>
    <message>
        <source>Updating </source>
        <translation>Aktualisierung </translation>
    </message>
    <message>
        <source>Update Installation Error</source>
        <translation>Fehler bei der Installation des Updates</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Go to Downloaded File</source>
        <translation>Zur heruntergeladenen Datei</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectorDelegate</name>
    <message>
        <source>Share application: %1 %2</source>
        <translation>Anwendung freigeben: %1 %2</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
</context>
<context>
    <name>AudioDeviceToggler</name>
    <message>
        <source>Audio Device</source>
        <translation>Audiogerät</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Failed to load banner, click here to refresh</source>
        <translation>Banner konnte nicht geladen werden, hier klicken zum Aktualisieren</translation>
    </message>
</context>
<context>
    <name>BlfContainer</name>
    <message>
        <source>Team Telephony Window</source>
        <translation>Teamtelefonie-Fenster</translation>
    </message>
</context>
<context>
    <name>BlfDelegate</name>
    <message>
        <source>%1 is calling</source>
        <translation>%1 ruft an</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Ringing</source>
        <translation>Klingelt</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Beschäftigt</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Annehmen</translation>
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
    <name>CRCommunicationView</name>
    <message>
        <source>No active call</source>
        <translation type="vanished">Kein aktiver Anruf</translation>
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
    <message>
        <source>Closing idle conference in 30 seconds.
Click or tap any key to cancel.</source>
        <translation>Die untätige Konferenz wird in 30 Sekunden geschlossen.
Klicken oder eine beliebige Taste drücken, um abzubrechen.</translation>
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
    <name>CRDismissedView</name>
    <message>
        <source>YOU HAVE BEEN DISMISSED</source>
        <translation>SIE WURDEN ENTFERNT</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>von %1</translation>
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
        <source>ADD VIDEO</source>
        <translation>VIDEO HINZUFÜGEN</translation>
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
    <name>CRParticipantList</name>
    <message>
        <source>Room: %1</source>
        <translation>Raum: %1</translation>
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
    <message>
        <source>%1 - Contact information unavailable.</source>
        <translation type="vanished">%1 - Kontaktinformationen nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>CRSessionControls</name>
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
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Hide My Video</source>
        <translation>Mein Video ausblenden</translation>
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
    <name>CRUpdateNotification</name>
    <message>
        <source>NOT NOW</source>
        <translation>NICHT JETZT</translation>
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
    <name>CRWebcollabWidget</name>
    <message>
        <source>Viewing: %1</source>
        <translation>Sie sehen: %1</translation>
    </message>
</context>
<context>
    <name>CallAnswerButtons</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Answer with Video</source>
        <translation>Mit Video annehmen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Answer with audio only</source>
        <translation>Nur mit Audio annehmen</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>CallAnswerNotification</name>
    <message>
        <source>Group Call (%1)</source>
        <translation>Gruppenanruf (%1)</translation>
    </message>
    <message>
        <source>Group Call</source>
        <translation>Gruppenanruf</translation>
    </message>
    <message>
        <source>Executive Call (%1)</source>
        <translation>Chefanruf (%1)</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Eingehender Anruf</translation>
    </message>
    <message>
        <source>Incoming video call, %1</source>
        <translation>Eingehender Videoanruf, %1</translation>
    </message>
    <message>
        <source>Incoming call, %1</source>
        <translation>Eingehender Anruf, %1</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Weitere Informationen</translation>
    </message>
    <message>
        <source>URL for more info is missing</source>
        <translation>Die URL für weitere Informationen fehlt</translation>
    </message>
    <message>
        <source>URL for more info is invalid</source>
        <translation>Die URL für weitere Informationen ist ungültig</translation>
    </message>
    <message>
        <source>Auto-accepted in %1</source>
        <translation>Automatisch angenommen in %1</translation>
    </message>
    <message>
        <source>via %1</source>
        <translation>über %1</translation>
    </message>
</context>
<context>
    <name>CallBar</name>
    <message>
        <source>Resume</source>
        <translation type="vanished">Fortsetzen</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation type="vanished">Halten</translation>
    </message>
    <message>
        <source>Dial Pad</source>
        <translation>Wähltastatur</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Call menu</source>
        <translation>Anrufmenü</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>Mikrofon stummgeschaltet</translation>
    </message>
</context>
<context>
    <name>CallSidePane</name>
    <message>
        <source>Add Participants</source>
        <translation>Teilnehmer hinzufügen</translation>
    </message>
    <message>
        <source>Transfer Call</source>
        <translation>Anruf weiterleiten</translation>
    </message>
    <message>
        <source>Park Call</source>
        <translation>Anruf parken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Name or number</source>
        <translation>Name oder Nummer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Weiterleiten</translation>
    </message>
</context>
<context>
    <name>ChatNotification</name>
    <message>
        <source>Incoming file transfer</source>
        <translation>Eingehende Dateiübertragung</translation>
    </message>
    <message>
        <source>Click to view shared content.</source>
        <translation>Klicken, um freigegebene Inhalte anzuzeigen.</translation>
    </message>
    <message>
        <source>My Room (%1)</source>
        <translation>Mein Raum (%1)</translation>
    </message>
    <message>
        <source>Group Chat (%1)</source>
        <translation>Gruppenchat (%1)</translation>
    </message>
    <message>
        <source>New message from %1, %2</source>
        <translation>Neue Nachricht von %1, %2</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>ChatMessageDelegate</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ChatView</name>
    <message>
        <source>Type a message</source>
        <translation>Nachricht eingeben</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>ChatroomPassword</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CommunicationNotification</name>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
</context>
<context>
    <name>CommunicationTab</name>
    <message>
        <source>%1, %2 %3.</source>
        <translation>%1, %2 %3.</translation>
    </message>
    <message>
        <source>new unread message</source>
        <translation>neue ungelesene Nachricht</translation>
    </message>
    <message>
        <source>new unread messages</source>
        <translation>neue ungelesene Nachrichten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>%1 schließen</translation>
    </message>
</context>
<context>
    <name>CommunicationUi</name>
    <message>
        <source>Your video</source>
        <translation>Ihr Video</translation>
    </message>
    <message>
        <source>%1 is sharing</source>
        <translation>%1 gibt frei</translation>
    </message>
    <message>
        <source>Share Screen...</source>
        <translation>Bildschirm freigeben...</translation>
    </message>
    <message>
        <source>Send File</source>
        <translation>Datei senden</translation>
    </message>
    <message>
        <source>You are sharing</source>
        <translation>Sie teilen gerade</translation>
    </message>
    <message>
        <source>Video of the other party</source>
        <translation>Video des Gesprächspartners</translation>
    </message>
    <message>
        <source>Your own video</source>
        <translation>Ihr eigenes Video</translation>
    </message>
</context>
<context>
    <name>ConfigureRoomDialog</name>
    <message>
        <source>Edit Room</source>
        <translation>Raum bearbeiten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Private Room</source>
        <translation>Privater Raum</translation>
    </message>
    <message>
        <source>Public Room</source>
        <translation>Öffentlicher Raum</translation>
    </message>
    <message>
        <source>Enable History</source>
        <translation>Verlauf aktivieren</translation>
    </message>
    <message>
        <source>Remove participants from room:</source>
        <translation>Teilnehmer aus dem Raum entfernen:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ConfirmRoomDeletion</name>
    <message>
        <source>Delete Room?</source>
        <translation>Raum löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete ?</source>
        <translation>Möchten Sie wirklich löschen?</translation>
    </message>
    <message>
        <source>Always ask before deleting room</source>
        <translation>Vor dem Löschen eines Raums immer fragen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ConfirmTeamTelephonyWindowClose</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Always ask before closing the TeamTelephony window</source>
        <translation type="vanished">Vor dem Schließen des Teamtelefonie-Fensters immer fragen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Always ask before closing the Team Telephony window</source>
        <translation>Vor dem Schließen des Teamtelefonie-Fensters immer fragen</translation>
    </message>
</context>
<context>
    <name>ConnectorList</name>
    <message>
        <source>Unnamed add-in</source>
        <translation>Unbenanntes Add-in</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Vendor Name: %1</source>
        <translation>Anbieter: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Beschreibung: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
</context>
<context>
    <name>ContactCard</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ContactMouseOver</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>bis %1</translation>
    </message>
    <message>
        <source>My Room</source>
        <translation>Mein Raum</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>Videoanruf</translation>
    </message>
    <message>
        <source>Call from Phone</source>
        <translation>Vom Telefon anrufen</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>ContactRow</name>
    <message>
        <source>(no name)</source>
        <translation>(kein Name)</translation>
    </message>
</context>
<context>
    <name>ContactSelectionField</name>
    <message numerus="yes">
        <source>You can add %n more recipients</source>
        <translation>
            <numerusform>Sie können noch %n Empfänger hinzufügen</numerusform>
            <numerusform>Sie können noch %n Empfänger hinzufügen</numerusform>
        </translation>
    </message>
    <message>
        <source>To:</source>
        <translation>An:</translation>
    </message>
    <message>
        <source>Double-click to edit invalid recipient.</source>
        <translation>Doppelklicken, um den ungültigen Empfänger zu bearbeiten.</translation>
    </message>
    <message>
        <source>/%1</source>
        <translation>/%1</translation>
    </message>
    <message>
        <source>You&apos;ve exceeded the recipient limit.</source>
        <translation>Sie haben die maximale Anzahl an Empfängern überschritten.</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ContactsView</name>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <source>Contacts are not able to be shown due to a connection error. Please try again later.</source>
        <translation>Die Kontakte können wegen eines Verbindungsfehlers nicht angezeigt werden. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Retrieving...</source>
        <translation>Wird abgerufen...</translation>
    </message>
    <message>
        <source>None of your contacts are online. Check &quot;Show Offline Contacts&quot; in the contact menu to see all of your contacts.</source>
        <translation>Keiner Ihrer Kontakte ist online. Aktivieren Sie „Offline-Kontakte anzeigen“ im Kontaktmenü, um alle Kontakte zu sehen.</translation>
    </message>
    <message>
        <source>Your contacts list is empty. To add contacts, search or add from the menu.</source>
        <translation>Ihre Kontaktliste ist leer. Um Kontakte hinzuzufügen, suchen Sie oder fügen Sie sie über das Menü hinzu.</translation>
    </message>
</context>
<context>
    <name>CreateChatUi</name>
    <message>
        <source>New Chat</source>
        <translation>Neuer Chat</translation>
    </message>
    <message>
        <source>Type a message</source>
        <translation>Nachricht eingeben</translation>
    </message>
</context>
<context>
    <name>CreateGroupUi</name>
    <message>
        <source>New Group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add to Contacts</source>
        <translation>Zu Kontakten hinzufügen</translation>
    </message>
</context>
<context>
    <name>CreateMyRoomInvitationUi</name>
    <message>
        <source>New My Room Invitation</source>
        <translation>Neue Einladung in meinen Raum</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Send Invite</source>
        <translation>Einladung senden</translation>
    </message>
</context>
<context>
    <name>Dialogs::ConfigureRoom</name>
    <message>
        <source>If you enable the history anyone joining this room will see the last %1 messages sent</source>
        <translation>Wenn Sie den Verlauf aktivieren, sieht jeder, der diesen Raum betritt, die letzten %1 gesendeten Nachrichten</translation>
    </message>
    <message>
        <source>Create Room</source>
        <translation>Raum erstellen</translation>
    </message>
    <message>
        <source>Edit Room</source>
        <translation>Raum bearbeiten</translation>
    </message>
    <message>
        <source>Room Changed to Private Room</source>
        <translation>Raum in privaten Raum geändert</translation>
    </message>
    <message>
        <source>Chat room changed to private room, re-invite members to chat room.</source>
        <translation>Der Chatraum wurde in einen privaten Raum geändert. Laden Sie die Mitglieder erneut in den Chatraum ein.</translation>
    </message>
</context>
<context>
    <name>Dialogs::DeleteRoomDialog</name>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Möchten Sie %1 wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>Dialogs::LocationPublish</name>
    <message>
        <source>No Time</source>
        <translation>Keine Zeit</translation>
    </message>
    <message>
        <source>Suggested times</source>
        <translation>Vorgeschlagene Zeiten</translation>
    </message>
    <message>
        <source> (Computer time)</source>
        <translation> (Computerzeit)</translation>
    </message>
    <message>
        <source> (Automatic time)</source>
        <translation> (automatische Zeit)</translation>
    </message>
    <message>
        <source> (Last used)</source>
        <translation> (zuletzt verwendet)</translation>
    </message>
    <message>
        <source>Location to be published: %1  %2</source>
        <translation>Zu veröffentlichender Standort: %1  %2</translation>
    </message>
    <message>
        <source>Use automatic location: %1  %2</source>
        <translation>Automatischen Standort verwenden: %1  %2</translation>
    </message>
    <message>
        <source>Location to be published is not set</source>
        <translation>Der zu veröffentlichende Standort ist nicht festgelegt</translation>
    </message>
</context>
<context>
    <name>Dialogs::MessageWindow</name>
    <message>
        <source>Never ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja, alle</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Nein, alle</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
</context>
<context>
    <name>Dialogs::PasswordChangeNotification</name>
    <message>
        <source>Check Password</source>
        <translation>Kennwort prüfen</translation>
    </message>
    <message>
        <source>Cannot be Empty</source>
        <translation>Darf nicht leer sein</translation>
    </message>
    <message>
        <source>Password update failed</source>
        <extracomment>ERROR</extracomment>
        <translation>Kennwortänderung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Update Password</source>
        <translation>Kennwort ändern</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Sending request, please wait...</source>
        <translation>Anfrage wird gesendet, bitte warten...</translation>
    </message>
    <message>
        <source>Password update failed. Please check your network connection.</source>
        <extracomment>ERROR</extracomment>
        <translation>Kennwortänderung fehlgeschlagen. Prüfen Sie Ihre Netzwerkverbindung.</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>Kennwort speichern</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>Kennwort vergessen?</translation>
    </message>
    <message>
        <source>The password has been changed successfully.</source>
        <translation>Das Kennwort wurde erfolgreich geändert.</translation>
    </message>
    <message>
        <source>Error Code:</source>
        <extracomment>ERROR</extracomment>
        <translation>Fehlercode:</translation>
    </message>
</context>
<context>
    <name>Dialogs::SimpleCredentialsDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Dialogs::TeamTelephonyCloseDialog</name>
    <message>
        <source>By closing this window, you will no longer be able to receive team call status updates. To open the window again, go to %1 &gt; Team Telephony.

Are you sure you want to close the window?</source>
        <translation>Wenn Sie dieses Fenster schließen, erhalten Sie keine Statusaktualisierungen der Teamanrufe mehr. Um das Fenster wieder zu öffnen, wählen Sie %1 &gt; Teamtelefonie.

Möchten Sie das Fenster wirklich schließen?</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
</context>
<context>
    <name>DialpadView</name>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Call from phone</source>
        <translation>Vom Telefon anrufen</translation>
    </message>
</context>
<context>
    <name>DisplayDelegate</name>
    <message>
        <source>Share display: %1 %2</source>
        <translation>Bildschirm freigeben: %1 %2</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
</context>
<context>
    <name>ErrorInfo</name>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Click to close this notification</source>
        <translation>Klicken, um diese Benachrichtigung zu schließen</translation>
    </message>
</context>
<context>
    <name>EulaPage</name>
    <message>
        <source>EULA</source>
        <translation>EULA</translation>
    </message>
</context>
<context>
    <name>FileDropArea</name>
    <message>
        <source>Send File</source>
        <translation>Datei senden</translation>
    </message>
</context>
<context>
    <name>FileTransferDelegate</name>
    <message>
        <source>Wants to send you a file</source>
        <translation>Möchte Ihnen eine Datei senden</translation>
    </message>
    <message>
        <source>Waiting for an answer</source>
        <translation>Warten auf Antwort</translation>
    </message>
    <message>
        <source>Transferring...</source>
        <translation>Wird übertragen...</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Refuse the file</source>
        <translation>Datei ablehnen</translation>
    </message>
</context>
<context>
    <name>GroupMessagingDelegate</name>
    <message>
        <source>, + %1 more</source>
        <translation>, + %1 weitere</translation>
    </message>
</context>
<context>
    <name>GuestNotification</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>%1%2%3 requests to join your room.</source>
        <translation>%1%2%3 möchte Ihren Raum betreten.</translation>
    </message>
    <message>
        <source>(guest)</source>
        <translation>(Gast)</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>No chat history</source>
        <translation>Kein Chatverlauf</translation>
    </message>
    <message>
        <source>No history</source>
        <translation>Kein Verlauf</translation>
    </message>
</context>
<context>
    <name>In ../Sharing/ menu</name>
    <message>
        <source>&amp;End %1&apos;s Share</source>
        <translation>Freigabe von %1 &amp;beenden</translation>
    </message>
</context>
<context>
    <name>In ../any_communication/ menu</name>
    <message>
        <source>Participants</source>
        <translation>Teilnehmer</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>Show session debug</source>
        <translation>Sitzungs-Debug anzeigen</translation>
    </message>
    <message>
        <source>Show QML Logger Window</source>
        <translation>QML-Protokollfenster anzeigen</translation>
    </message>
    <message>
        <source>Show style view</source>
        <translation>Stilansicht anzeigen</translation>
    </message>
    <message>
        <source>Show XMPP debug console</source>
        <translation>XMPP-Debug-Konsole anzeigen</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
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
    <message>
        <source>E911 Disclosure</source>
        <translation>E911-Hinweis</translation>
    </message>
    <message>
        <source>WARNING: Do not use your soft phone to dial 911 except from your registered physical location. Use at a location other than the registered physical location may route 911 calls to an incorrect 911 dispatch center, potentially delaying or preventing emergency services. It is recommended that you maintain alternative access to 911 services.</source>
        <translation>WARNUNG: Wählen Sie 911 mit Ihrem Softphone nur von Ihrem registrierten Standort aus. An einem anderen Standort als dem registrierten können 911-Anrufe an eine falsche Notrufzentrale geleitet werden, was die Hilfe verzögern kann.</translation>
    </message>
    <message>
        <source>Configuration Update</source>
        <translation>Konfigurationsupdate</translation>
    </message>
    <message>
        <source>Configuration update is available. Please sign in again to apply changes</source>
        <translation>Ein Konfigurationsupdate ist verfügbar. Melden Sie sich erneut an, um die Änderungen zu übernehmen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>%1 Error</source>
        <extracomment>ERROR TITLE for no PSTN number for contact, %1 is application name.</extracomment>
        <translation>%1-Fehler</translation>
    </message>
    <message>
        <source>No PSTN number for %1</source>
        <translation>Keine PSTN-Nummer für %1</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Are you sure you want to exit? All active communications will stop on this device.</source>
        <translation>Möchten Sie die Anwendung wirklich beenden? Alle aktiven Kommunikationen auf diesem Gerät werden beendet.</translation>
    </message>
    <message>
        <source>Are you sure you want to sign out? All active communications will stop on this device.</source>
        <translation>Möchten Sie sich wirklich abmelden? Alle aktiven Kommunikationen auf diesem Gerät werden beendet.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>LeftPane</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>My Room</source>
        <translation>Mein Raum</translation>
    </message>
    <message>
        <source>Call services on</source>
        <translation>Anrufdienste aktiv</translation>
    </message>
</context>
<context>
    <name>LegalNoticesContent</name>
    <message>
        <source>Emoji icons provided free by %1.</source>
        <translation>Emoji-Symbole kostenlos bereitgestellt von %1.</translation>
    </message>
</context>
<context>
    <name>LiveMeetingApplication</name>
    <message>
        <source>Join New Meeting</source>
        <translation>Einer neuen Besprechung beitreten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Join New Meeting?&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Joining new meeting will remove you from current meeting.</source>
        <translation>&lt;b&gt;Einer neuen Besprechung beitreten?&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Wenn Sie einer neuen Besprechung beitreten, verlassen Sie die aktuelle Besprechung.</translation>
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
    <name>LoaderWebView</name>
    <message>
        <source>The %1 server cannot be reached. Click to refresh or try again later.</source>
        <translation>Der Server %1 ist nicht erreichbar. Klicken Sie zum Aktualisieren, oder versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>No network interface.</source>
        <translation>Keine Netzwerkschnittstelle.</translation>
    </message>
</context>
<context>
    <name>LocationPublishDialog</name>
    <message>
        <source>My Location</source>
        <translation>Mein Standort</translation>
    </message>
    <message>
        <source>Your location is automatically determined when a location change is detected. You can choose to publish the automatically determined location or manually set the location description and time zone.</source>
        <translation>Ihr Standort wird automatisch ermittelt, wenn eine Standortänderung erkannt wird. Sie können den automatisch ermittelten Standort veröffentlichen oder die Standortbeschreibung und die Zeitzone manuell festlegen.</translation>
    </message>
    <message>
        <source>Use auto location</source>
        <translation>Automatischen Standort verwenden</translation>
    </message>
    <message>
        <source>Use manual location</source>
        <translation>Manuellen Standort verwenden</translation>
    </message>
    <message>
        <source>Set Location</source>
        <translation>Standort festlegen</translation>
    </message>
    <message>
        <source>Adjust for Daylight Savings Time (DST)</source>
        <translation>An Sommerzeit anpassen</translation>
    </message>
    <message>
        <source>Always ask before publishing new location information</source>
        <translation>Vor dem Veröffentlichen neuer Standortinformationen immer fragen</translation>
    </message>
    <message>
        <source>Location to be published: HELSINKI, FINLAND 15:30</source>
        <translation>Zu veröffentlichender Standort: HELSINKI, FINNLAND 15:30</translation>
    </message>
    <message>
        <source>Publish Location</source>
        <translation>Standort veröffentlichen</translation>
    </message>
    <message>
        <source>No Location</source>
        <translation>Kein Standort</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Sign in</source>
        <translation type="vanished">Anmelden</translation>
    </message>
    <message>
        <source>I want to sign in with...</source>
        <translation>Ich möchte mich anmelden mit...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Kennwort speichern</translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation>Automatisch anmelden</translation>
    </message>
    <message>
        <source>Or Insert your PIV Card to sign in.</source>
        <translation>Oder stecken Sie Ihre PIV-Karte ein, um sich anzumelden.</translation>
    </message>
    <message>
        <source>Fetching Proxy Settings...</source>
        <translation>Proxy-Einstellungen werden abgerufen...</translation>
    </message>
    <message>
        <source>Signing Out...</source>
        <translation>Abmeldung läuft...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Signing In...</source>
        <translation>Anmeldung läuft...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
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
    <name>MainWindow</name>
    <message>
        <source>Search Rooms</source>
        <translation>Räume suchen</translation>
    </message>
    <message>
        <source>Search and Dial</source>
        <translation>Suchen und wählen</translation>
    </message>
    <message>
        <source>Directory loading, please wait</source>
        <translation>Verzeichnis wird geladen, bitte warten</translation>
    </message>
    <message>
        <source>Some contacts may not be listed while offline.</source>
        <translation>Offline werden möglicherweise nicht alle Kontakte angezeigt.</translation>
    </message>
    <message>
        <source>Access to chat history may be limited while offline.</source>
        <translation>Der Zugriff auf den Chatverlauf kann offline eingeschränkt sein.</translation>
    </message>
</context>
<context>
    <name>MediaEngineConfigurator</name>
    <message>
        <source>My Recording Files</source>
        <translation>Meine Aufzeichnungen</translation>
    </message>
</context>
<context>
    <name>Models::Chat::ChatInfoModel</name>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>In chat: %1</source>
        <translation>Im Chat: %1</translation>
    </message>
    <message>
        <source>%1 joined chat. %2</source>
        <translation>%1 ist dem Chat beigetreten. %2</translation>
    </message>
    <message>
        <source>%1 requested to join your room, and was declined. %2</source>
        <translation>%1 wollte Ihren Raum betreten und wurde abgelehnt. %2</translation>
    </message>
    <message>
        <source>%1 left the room. %2</source>
        <translation>%1 hat den Raum verlassen. %2</translation>
    </message>
    <message>
        <source>%1 was dismissed. %2</source>
        <translation>%1 wurde entfernt. %2</translation>
    </message>
    <message>
        <source>%1 left chat. %2</source>
        <translation>%1 hat den Chat verlassen. %2</translation>
    </message>
    <message>
        <source>%1 is requesting to join your room. %2</source>
        <translation>%1 möchte Ihren Raum betreten. %2</translation>
    </message>
    <message>
        <source>%1 joined your room. %2</source>
        <translation>%1 hat Ihren Raum betreten. %2</translation>
    </message>
    <message>
        <source>Your share was stopped.</source>
        <translation>Ihre Freigabe wurde beendet.</translation>
    </message>
    <message>
        <source>%1 stopped sharing. %2</source>
        <translation>%1 hat die Freigabe beendet. %2</translation>
    </message>
    <message>
        <source>%1 started sharing. %2</source>
        <translation>%1 hat eine Freigabe gestartet. %2</translation>
    </message>
    <message>
        <source>%1 started sharing. %2 %3</source>
        <translation>%1 hat eine Freigabe gestartet. %2 %3</translation>
    </message>
    <message>
        <source>Drag and drop contacts from the contact list to add them as participants to this chat.</source>
        <translation>Ziehen Sie Kontakte aus der Kontaktliste hierher, um sie als Teilnehmer zu diesem Chat hinzuzufügen.</translation>
    </message>
</context>
<context>
    <name>Models::Chat::MessageModel</name>
    <message>
        <source>Me</source>
        <translation>Ich</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1 schreibt...</translation>
    </message>
    <message>
        <source>%1 are typing...</source>
        <translation>%1 schreiben...</translation>
    </message>
    <message>
        <source>%1 tried to send a type of file that you are not allowed to receive.</source>
        <comment>ERROR</comment>
        <translation>%1 hat versucht, einen Dateityp zu senden, den Sie nicht empfangen dürfen.</translation>
    </message>
    <message>
        <source>You tried to send a file %1 that is being used by someone else.</source>
        <comment>ERROR</comment>
        <translation>Sie haben versucht, die Datei %1 zu senden, die von jemand anderem verwendet wird.</translation>
    </message>
    <message>
        <source>Received file %1 appears to be corrupted.</source>
        <comment>WARNING</comment>
        <translation>Die empfangene Datei %1 scheint beschädigt zu sein.</translation>
    </message>
    <message>
        <source>Type of selected file(s) is not allowed to be sent.</source>
        <translation>Der Typ der ausgewählten Datei(en) darf nicht gesendet werden.</translation>
    </message>
    <message>
        <source>File transfer cancelled, contact unable to receive files.</source>
        <translation>Dateiübertragung abgebrochen, der Kontakt kann keine Dateien empfangen.</translation>
    </message>
    <message>
        <source>Multi-party calls do not support video. Switching to voice call.</source>
        <translation>Anrufe mit mehreren Teilnehmern unterstützen kein Video. Es wird zu einem Sprachanruf gewechselt.</translation>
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
    <name>Models::CreationUiModes</name>
    <message>
        <source>New Chat</source>
        <translation>Neuer Chat</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>Neuer Kontakt</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>New My Room Invitation</source>
        <translation>Neue Einladung in meinen Raum</translation>
    </message>
</context>
<context>
    <name>Models::ErrorInfoModel</name>
    <message>
        <source>Corporate Directory (LDAP) Error</source>
        <comment>ERROR TITLE for Your LDAP credentials seem to be unavailable or invalid. %1.</comment>
        <translation>Fehler im Unternehmensverzeichnis (LDAP)</translation>
    </message>
    <message>
        <source>Corporate Directory (LDAP) Error</source>
        <comment>ERROR TITLE LDAP Network error</comment>
        <translation>Fehler im Unternehmensverzeichnis (LDAP)</translation>
    </message>
    <message>
        <source>Can not connect to LDAP server.</source>
        <comment>ERROR DESCRIPTION Can not connect to LDAP server.</comment>
        <translation>Keine Verbindung zum LDAP-Server möglich.</translation>
    </message>
    <message>
        <source>Please contact your service provider</source>
        <translation>Wenden Sie sich an Ihren Dienstanbieter</translation>
    </message>
    <message>
        <source>You can update your credentials from the %1</source>
        <translation>Sie können Ihre Anmeldedaten unter %1 aktualisieren</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Your LDAP credentials seem to be unavailable or invalid. %1.</source>
        <comment>ERROR DESCRIPTION Your LDAP credentials seem to be unavailable or invalid. %1.</comment>
        <translation>Ihre LDAP-Anmeldedaten sind anscheinend nicht verfügbar oder ungültig. %1.</translation>
    </message>
    <message>
        <source>Calls unavailable</source>
        <comment>ERROR TITLE for Calling is unavailable. Please check your network connection to ensure that your system allows calls (SIP). If the problem persists contact your service provider.</comment>
        <translation>Anrufe nicht verfügbar</translation>
    </message>
    <message>
        <source>Calling is unavailable. Please check your network connection to ensure that your system allows calls (SIP). If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Calling is unavailable. Please check your network connection to ensure that your system allows calls (SIP). If the problem persists contact your service provider.</comment>
        <translation>Anrufe sind nicht verfügbar. Prüfen Sie Ihre Netzwerkverbindung und ob Ihr System Anrufe (SIP) zulässt. Wenn das Problem weiterhin besteht, wenden Sie sich an Ihren Dienstanbieter.</translation>
    </message>
    <message>
        <source>Chat unavailable</source>
        <comment>ERROR TITLE for Chat is unavailable. Please check your network connection to ensure that your system allows messaging (XMPP). If the problem persists contact your service provider.</comment>
        <translation>Chat nicht verfügbar</translation>
    </message>
    <message>
        <source>Chat is unavailable. Please check your network connection to ensure that your system allows messaging (XMPP). If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Chat is unavailable. Please check your network connection to ensure that your system allows messaging (XMPP). If the problem persists contact your service provider.</comment>
        <translation>Chat ist nicht verfügbar. Prüfen Sie Ihre Netzwerkverbindung und ob Ihr System Nachrichten (XMPP) zulässt. Wenn das Problem weiterhin besteht, wenden Sie sich an Ihren Dienstanbieter.</translation>
    </message>
    <message>
        <source>Some events are unavailable</source>
        <comment>ERROR TITLE for Call settings and calling from phone are unavailable. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>Einige Ereignisse sind nicht verfügbar</translation>
    </message>
    <message>
        <source>Call settings and calling from phone are unavailable. Please check your network connection. If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Call settings and calling from phone are unavailable. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>Anrufeinstellungen und Anrufen vom Telefon sind nicht verfügbar. Prüfen Sie Ihre Netzwerkverbindung. Wenn das Problem weiterhin besteht, wenden Sie sich an Ihren Dienstanbieter.</translation>
    </message>
    <message>
        <source>Call from phone unavailable</source>
        <comment>ERROR TITLE for Calling from phone is unavailable. Please check your network connection and ensure that your account is properly provisioned. If the problem persists contact your service provider.</comment>
        <translation>Anrufen vom Telefon nicht verfügbar</translation>
    </message>
    <message>
        <source>Calling from phone is unavailable. Please check your network connection and ensure that your account is properly provisioned. If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Calling from phone is unavailable. Please check your network connection and ensure that your account is properly provisioned. If the problem persists contact your service provider.</comment>
        <translation>Anrufen vom Telefon ist nicht verfügbar. Prüfen Sie Ihre Netzwerkverbindung und ob Ihr Konto richtig eingerichtet ist. Wenn das Problem weiterhin besteht, wenden Sie sich an Ihren Dienstanbieter.</translation>
    </message>
    <message>
        <source>Error retrieving history</source>
        <comment>ERROR TITLE for Unable to retrieve updated call logs. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>Fehler beim Abrufen des Verlaufs</translation>
    </message>
    <message>
        <source>Unable to retrieve updated call logs. Please check your network connection. If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Unable to retrieve updated call logs. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>Die aktualisierten Anruflisten konnten nicht abgerufen werden. Prüfen Sie Ihre Netzwerkverbindung. Wenn das Problem weiterhin besteht, wenden Sie sich an Ihren Dienstanbieter.</translation>
    </message>
    <message>
        <source>Corporate directory credential error</source>
        <comment>ERROR TITLE for Your LDAP credentials seem to be unavailable or invalid. %1.</comment>
        <translation>Fehler bei den Anmeldedaten für das Unternehmensverzeichnis</translation>
    </message>
    <message>
        <source>Outlook not detected</source>
        <comment>ERROR TITLE for There was an error locating Microsoft Outlook on your system. If you have Outlook installed, please exit and restart your client. If you do not have Outlook installed, you can disable Outlook features via %1.</comment>
        <translation>Outlook nicht gefunden</translation>
    </message>
    <message>
        <source>There was an error locating Microsoft Outlook on your system. If you have Outlook installed, please exit and restart your client. If you do not have Outlook installed, you can disable Outlook features via %1.</source>
        <comment>ERROR DESCRIPTION There was an error locating Microsoft Outlook on your system. If you have Outlook installed, please exit and restart your client. If you do not have Outlook installed, you can disable Outlook features via %1.</comment>
        <translation>Microsoft Outlook wurde auf Ihrem System nicht gefunden. Wenn Outlook installiert ist, beenden Sie Ihren Client, und starten Sie ihn neu. Wenn Outlook nicht installiert ist, können Sie die Outlook-Funktionen über %1 deaktivieren.</translation>
    </message>
    <message>
        <source>Emergency calls unavailable</source>
        <comment>ERROR TITLE for Emergency calls are not supported. Please use another phone.</comment>
        <translation>Notrufe nicht verfügbar</translation>
    </message>
    <message>
        <source>Emergency calls are not supported. Please use another phone.</source>
        <comment>ERROR DESCRIPTION Emergency calls are not supported. Please use another phone.</comment>
        <translation>Notrufe werden nicht unterstützt. Verwenden Sie ein anderes Telefon.</translation>
    </message>
    <message>
        <source>Contact list version mismatch</source>
        <comment>ERROR TITLE for Contact list version mismatch - contact list is read only.</comment>
        <translation>Versionskonflikt der Kontaktliste</translation>
    </message>
    <message>
        <source>Contact list version mismatch - contact list is read only.</source>
        <comment>ERROR DESCRIPTION Contact list version mismatch - contact list is read only.</comment>
        <translation>Versionskonflikt der Kontaktliste – die Kontaktliste ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>No new communications allowed</source>
        <comment>ERROR TITLE for The maximum amount of communication windows has been reached. Please close some to open new ones.</comment>
        <translation>Keine neuen Kommunikationen zulässig</translation>
    </message>
    <message>
        <source>The maximum amount of communication windows has been reached. Please close some to open new ones.</source>
        <comment>ERROR DESCRIPTION The maximum amount of communication windows has been reached. Please close some to open new ones.</comment>
        <translation>Die maximale Anzahl an Kommunikationsfenstern ist erreicht. Schließen Sie einige, um neue zu öffnen.</translation>
    </message>
    <message>
        <source>Password has expired</source>
        <comment>WARNING</comment>
        <translation>Kennwort ist abgelaufen</translation>
    </message>
    <message>
        <source>Password expires soon</source>
        <comment>WARNING</comment>
        <translation>Kennwort läuft bald ab</translation>
    </message>
    <message>
        <source>Update download failed.</source>
        <comment>ERROR TITLE for automatic update download failed</comment>
        <translation>Herunterladen des Updates fehlgeschlagen.</translation>
    </message>
    <message>
        <source>There was an issue downloading the update.
Please try again at another time by going to Help &gt; Check for Updates.</source>
        <translation>Beim Herunterladen des Updates ist ein Problem aufgetreten.
Versuchen Sie es später erneut über Hilfe &gt; Nach Updates suchen.</translation>
    </message>
    <message>
        <source>Update download in progress...</source>
        <comment>ERROR TITLE for automatic update download started</comment>
        <translation>Update wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Newer version download is in progress. You will be notified once the download is complete</source>
        <translation>Eine neuere Version wird heruntergeladen. Sie werden benachrichtigt, sobald der Download abgeschlossen ist</translation>
    </message>
    <message>
        <source>Skype for Business Error</source>
        <comment>ERROR TITLE for Skype for Business error.</comment>
        <translation>Skype for Business-Fehler</translation>
    </message>
    <message>
        <source>Skype for Business integration connection failed</source>
        <comment>ERROR DESCRIPTION of the error Skype for Business connection failure.</comment>
        <translation>Verbindung zur Skype for Business-Integration fehlgeschlagen</translation>
    </message>
    <message>
        <source>Extensions unavailable</source>
        <comment>ERROR TITLE for extensions unavailable error</comment>
        <translation>Durchwahlen nicht verfügbar</translation>
    </message>
    <message>
        <source>There was a problem adding extensions. Close all other communication applications and restart %1.</source>
        <translation>Beim Hinzufügen der Erweiterungen ist ein Problem aufgetreten. Schließen Sie alle anderen Kommunikationsanwendungen, und starten Sie %1 neu.</translation>
    </message>
    <message>
        <source>Configuration update is available.</source>
        <comment>ERROR TITLE for Configuration update available</comment>
        <translation>Ein Konfigurationsupdate ist verfügbar.</translation>
    </message>
</context>
<context>
    <name>Models::LeftPaneButtonsModel</name>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>Anrufliste</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Chatverlauf</translation>
    </message>
    <message>
        <source>Dialpad</source>
        <translation>Wähltastatur</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Räume</translation>
    </message>
</context>
<context>
    <name>Models::RecentNumbersModel</name>
    <message>
        <source>Do Not Transfer</source>
        <translation>Nicht weiterleiten</translation>
    </message>
    <message>
        <source>Add a Number...</source>
        <translation>Nummer hinzufügen...</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Geschäftlich</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Durchwahl</translation>
    </message>
</context>
<context>
    <name>Models::TimeLineTabsModel</name>
    <message>
        <source>Calls</source>
        <translation>Anrufe</translation>
    </message>
    <message>
        <source>VoiceMail</source>
        <translation>Voicemail</translation>
    </message>
</context>
<context>
    <name>NetworkUnavailableImageNotification</name>
    <message>
        <source>Network Unavailable</source>
        <translation>Netzwerk nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>NetworkUnavailableNotification</name>
    <message>
        <source>Network Unavailable</source>
        <translation>Netzwerk nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>NetworkUnavailableTextLabel</name>
    <message>
        <source>Network Unavailable</source>
        <translation>Netzwerk nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>OrskShareSelector</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Loading Preview</source>
        <translation>Vorschau wird geladen</translation>
    </message>
    <message>
        <source>Select Display or Application</source>
        <translation>Bildschirm oder Anwendung auswählen</translation>
    </message>
    <message>
        <source>Note: Minimized windows cannot be shared. Re-open window to select it.</source>
        <translation>Hinweis: Minimierte Fenster können nicht freigegeben werden. Öffnen Sie das Fenster wieder, um es auszuwählen.</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>Bildschirm %1</translation>
    </message>
    <message>
        <source>You can also select to share only a single app. Launch one now to see that option here.</source>
        <translation>Sie können auch nur eine einzelne Anwendung freigeben. Starten Sie jetzt eine, um diese Option hier zu sehen.</translation>
    </message>
    <message>
        <source>Owner has disabled sharing for participants. Sharing is view only.</source>
        <translation>Der Besitzer hat Freigaben durch Teilnehmer deaktiviert. Die Freigabe ist nur zum Ansehen.</translation>
    </message>
    <message>
        <source>Start Sharing</source>
        <translation>Freigabe starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OwnAvatar</name>
    <message>
        <source>Click here to change your avatar</source>
        <translation>Hier klicken, um Ihren Avatar zu ändern</translation>
    </message>
    <message>
        <source>Change Profile Photo</source>
        <translation>Profilfoto ändern</translation>
    </message>
</context>
<context>
    <name>OwnContactHeader</name>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Neuer Tab</translation>
    </message>
</context>
<context>
    <name>OwnPresence</name>
    <message>
        <source>%1 until %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1. Click to modify.</source>
        <translation>%1. Zum Ändern klicken.</translation>
    </message>
    <message>
        <source>Availability disabled due to connectivity issues</source>
        <translation>Verfügbarkeit wegen Verbindungsproblemen deaktiviert</translation>
    </message>
    <message>
        <source>Set location by clicking here</source>
        <translation>Hier klicken, um den Standort festzulegen</translation>
    </message>
    <message>
        <source>%1 %2. Click to modify.</source>
        <translation>%1 %2. Zum Ändern klicken.</translation>
    </message>
    <message>
        <source>Set Location</source>
        <translation>Standort festlegen</translation>
    </message>
    <message>
        <source>What&apos;s on your mind? Set your text status.</source>
        <translation>Was möchten Sie mitteilen? Legen Sie Ihren Textstatus fest.</translation>
    </message>
    <message>
        <source>Share your status, %1</source>
        <translation>Teilen Sie Ihren Status mit, %1</translation>
    </message>
    <message>
        <source>What&apos;s on your mind?</source>
        <translation>Was möchten Sie mitteilen?</translation>
    </message>
</context>
<context>
    <name>PageSelector</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>ParticipantsPane</name>
    <message>
        <source>Participants (%1)</source>
        <translation>Teilnehmer (%1)</translation>
    </message>
    <message>
        <source>%1 (invited)</source>
        <translation>%1 (eingeladen)</translation>
    </message>
</context>
<context>
    <name>PresenceRequestDialog</name>
    <message>
        <source>The following users want to share availability information with you:</source>
        <translation>Die folgenden Benutzer möchten Verfügbarkeitsinformationen mit Ihnen teilen:</translation>
    </message>
    <message>
        <source>The following user wants to share availability information with you:</source>
        <translation>Der folgende Benutzer möchte Verfügbarkeitsinformationen mit Ihnen teilen:</translation>
    </message>
</context>
<context>
    <name>PresenceRequestItem</name>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
</context>
<context>
    <name>Providers::DefaultCallActionProvider</name>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>Call from Phone</source>
        <translation>Vom Telefon anrufen</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>Videoanruf</translation>
    </message>
    <message>
        <source>Dialing Service</source>
        <translation>Wähldienst</translation>
    </message>
</context>
<context>
    <name>Providers::Factory</name>
    <message>
        <source>Initiating group communication failed. You cannot select more than %1 contacts to start a group communication with. Check your selection and try again.</source>
        <extracomment>ERROR DESCRIPTION GENERIC ERROR when adding participants to group communication and exceeding maximum limit.</extracomment>
        <translation>Die Gruppenkommunikation konnte nicht gestartet werden. Sie können nicht mehr als %1 Kontakte für eine Gruppenkommunikation auswählen. Prüfen Sie Ihre Auswahl, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Failed to add contacts to the communication. You cannot add more than %1 contacts to your group communication. Check your selection and try again.</source>
        <extracomment>ERROR DESCRIPTION GENERIC ERROR when adding participants to group communication and exceeding maximum limit.</extracomment>
        <translation>Die Kontakte konnten nicht zur Kommunikation hinzugefügt werden. Sie können Ihrer Gruppenkommunikation nicht mehr als %1 Kontakte hinzufügen. Prüfen Sie Ihre Auswahl, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Failed to add contacts to the communication. You cannot add any more contacts to your group communication.</source>
        <extracomment>ERROR DESCRIPTION GENERIC ERROR when adding participants to group communication and exceeding maximum limit.</extracomment>
        <translation>Die Kontakte konnten nicht zur Kommunikation hinzugefügt werden. Sie können Ihrer Gruppenkommunikation keine weiteren Kontakte hinzufügen.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>ERROR TITLE for GENERIC ERROR when adding participants to group communication and exceeding maximum limit.</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Joining a meeting will put the active meeting on hold. Do you want to continue?</source>
        <translation>Wenn Sie einer Besprechung beitreten, wird die aktive Besprechung gehalten. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Joining a meeting will put the active call on hold. Do you want to continue?</source>
        <translation>Wenn Sie einer Besprechung beitreten, wird der aktive Anruf gehalten. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Starting a call will put the active meeting on hold. Do you want to continue?</source>
        <translation>Wenn Sie einen Anruf starten, wird die aktive Besprechung gehalten. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Starting a call will put the active call on hold. Do you want to continue?</source>
        <translation>Wenn Sie einen Anruf starten, wird der aktive Anruf gehalten. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>Besprechung beitreten</translation>
    </message>
    <message>
        <source>Confirm Call</source>
        <translation>Anruf bestätigen</translation>
    </message>
    <message>
        <source>Confirm Share</source>
        <translation>Freigabe bestätigen</translation>
    </message>
    <message>
        <source>You have selected to start multiple shares. By selecting Yes you will stream your desktop in multiple communications. Note that ending one sharing session will not end all sharing session. Each session needs to be closed individually.</source>
        <translation>Sie möchten mehrere Freigaben starten. Wenn Sie „Ja“ wählen, wird Ihr Desktop in mehreren Kommunikationen übertragen. Beachten Sie, dass das Beenden einer Freigabe nicht alle Freigaben beendet. Jede Freigabe muss einzeln beendet werden.</translation>
    </message>
    <message>
        <source>Do you want %1 to be the default calling application? You can change these settings later through the Outgoing Calls section in %2.
Allow? </source>
        <translation>Soll %1 die Standard-Anrufanwendung sein? Sie können diese Einstellung später im Bereich „Ausgehende Anrufe“ unter %2 ändern.
Zulassen? </translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Default Calling Application</source>
        <translation>Standard-Anrufanwendung</translation>
    </message>
    <message>
        <source>If you have Outlook installed on your computer, you can allow the client to search your Outlook contacts and observe calendar events. To do this you need to allow %1 to access the information in Outlook.

You can change these settings later through the Extensions section in %2.
Allow? </source>
        <translation>Wenn Outlook auf Ihrem Computer installiert ist, können Sie dem Client erlauben, Ihre Outlook-Kontakte zu durchsuchen und Kalenderereignisse zu verfolgen. Dazu müssen Sie %1 den Zugriff auf die Informationen in Outlook erlauben.

Sie können diese Einstellung später im Bereich „Erweiterungen“ unter %2 ändern.
Zulassen? </translation>
    </message>
    <message>
        <source>Outlook integration</source>
        <translation>Outlook-Integration</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 group from your list?</source>
        <translation>Möchten Sie die Gruppe %1 wirklich aus Ihrer Liste entfernen?</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Gruppe entfernen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from your contact list?</source>
        <translation>Möchten Sie %1 wirklich aus Ihrer Kontaktliste entfernen?</translation>
    </message>
</context>
<context>
    <name>Providers::MenuActionProvider</name>
    <message>
        <source>Not Allowed</source>
        <translation>Nicht erlaubt</translation>
    </message>
    <message>
        <source>The server did not allow this: only the room&apos;s owner or a moderator may change who must ask to join.</source>
        <translation>Der Server hat dies nicht erlaubt: Nur der Besitzer oder ein Moderator des Raums darf ändern, wer um Zutritt bitten muss.</translation>
    </message>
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
    <message>
        <source>Retrieve Parked Call</source>
        <translation>Geparkten Anruf zurückholen</translation>
    </message>
    <message>
        <source>Sort Contacts</source>
        <translation>Kontakte sortieren</translation>
    </message>
</context>
<context>
    <name>Providers::MenuActionProviderWin</name>
    <message>
        <source>Retrieve Parked Call</source>
        <translation>Geparkten Anruf zurückholen</translation>
    </message>
    <message>
        <source>Sort Contacts</source>
        <translation>Kontakte sortieren</translation>
    </message>
</context>
<context>
    <name>Providers::ToggleAudioDeviceMenuHelper</name>
    <message>
        <source>Set Audio Device</source>
        <translation>Audiogerät festlegen</translation>
    </message>
    <message>
        <source>Audio Device</source>
        <translation>Audiogerät</translation>
    </message>
    <message>
        <source>Headset</source>
        <translation>Headset</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Lautsprecher</translation>
    </message>
</context>
<context>
    <name>QML::SessionDebugWindow</name>
    <message>
        <source>Session Debug</source>
        <translation>Sitzungsdiagnose</translation>
    </message>
</context>
<context>
    <name>QML::About</name>
    <message>
        <source>version %1 build %2</source>
        <translation>Version %1, Build %2</translation>
    </message>
    <message>
        <source>build %1</source>
        <translation>Build %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>QML::AddressDialer</name>
    <message>
        <source>Confirm your call</source>
        <translation>Anruf bestätigen</translation>
    </message>
    <message>
        <source>Do you want to call %1</source>
        <translation>Möchten Sie %1 anrufen</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
</context>
<context>
    <name>QML::AutoUpdateRequestDialog</name>
    <message>
        <source>Update Status</source>
        <translation>Update-Status</translation>
    </message>
    <message>
        <source>Mandatory Update Available</source>
        <translation>Pflicht-Update verfügbar</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>%1 wird aktualisiert</translation>
    </message>
    <message>
        <source>You&apos;re up-to-date.</source>
        <translation>Sie sind auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>A new update is ready to install.</source>
        <translation>Ein neues Update steht zur Installation bereit.</translation>
    </message>
    <message>
        <source>A new mandatory update is ready to install.</source>
        <translation>Ein neues Pflicht-Update steht zur Installation bereit.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Wird heruntergeladen...</translation>
    </message>
    <message>
        <source>A new mandatory update is ready to download.</source>
        <translation>Ein neues Pflicht-Update steht zum Herunterladen bereit.</translation>
    </message>
    <message>
        <source>%1 version %2 is the latest version.</source>
        <translation>%1 Version %2 ist die neueste Version.</translation>
    </message>
    <message>
        <source>New update is ready to install. You can update now or update later by selecting the menu item &quot;Check for Updates&quot;. </source>
        <translation>Ein neues Update steht zur Installation bereit. Sie können jetzt aktualisieren oder später über den Menüeintrag „Nach Updates suchen“. </translation>
    </message>
    <message>
        <source>You must install the update to continue.</source>
        <translation>Sie müssen das Update installieren, um fortzufahren.</translation>
    </message>
    <message>
        <source>You should download and install the latest version to continue.</source>
        <translation>Sie sollten die neueste Version herunterladen und installieren, um fortzufahren.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Herunterladen und installieren</translation>
    </message>
</context>
<context>
    <name>QML::BlfWindow</name>
    <message>
        <source>Team Telephony</source>
        <translation>Teamtelefonie</translation>
    </message>
    <message>
        <source>%1 is calling to %2 </source>
        <translation>%1 ruft %2 an </translation>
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
    <name>QML::ConnectorNotification</name>
    <message>
        <source>New Add-ins</source>
        <translation>Neue Add-ins</translation>
    </message>
</context>
<context>
    <name>QML::ContactOperations</name>
    <message>
        <source>Are you sure you want to remove %1 from your contact list?</source>
        <translation>Möchten Sie %1 wirklich aus Ihrer Kontaktliste entfernen?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected contacts from your contact list?</source>
        <translation>Möchten Sie die ausgewählten Kontakte wirklich aus Ihrer Kontaktliste entfernen?</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Löschen bestätigen</translation>
    </message>
</context>
<context>
    <name>QML::ContactSearch</name>
    <message>
        <source>My Contacts</source>
        <translation>Meine Kontakte</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Verzeichnis</translation>
    </message>
</context>
<context>
    <name>QML::HistorySection</name>
    <message>
        <source>Are you sure you want to delete this message?</source>
        <translation>Möchten Sie diese Nachricht wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete these messages?</source>
        <translation>Möchten Sie diese Nachrichten wirklich löschen?</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Löschen bestätigen</translation>
    </message>
</context>
<context>
    <name>QML::LoginWindow</name>
    <message>
        <source>Corporate ID</source>
        <translation>Unternehmens-ID</translation>
    </message>
    <message>
        <source>Custom IdP 1</source>
        <translation>Eigener IdP 1</translation>
    </message>
    <message>
        <source>Custom IdP 2</source>
        <translation>Eigener IdP 2</translation>
    </message>
    <message>
        <source>Custom IdP 3</source>
        <translation>Eigener IdP 3</translation>
    </message>
    <message>
        <source>Custom IdP 4</source>
        <translation>Eigener IdP 4</translation>
    </message>
    <message>
        <source>Okta</source>
        <translation>Okta</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Microsoft</source>
        <translation>Microsoft</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>Kennwort vergessen?</translation>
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
    <name>QML::MainWindow</name>
    <message>
        <source>My Contacts</source>
        <translation>Meine Kontakte</translation>
    </message>
</context>
<context>
    <name>QML::MyRoomEntries</name>
    <message>
        <source>A new Meeting ID will be created. Future meetings in your Room will not be able to be reached using the existing Guest Links or Meeting ID. Please be sure to update any future meetings with the new link and Meeting ID.</source>
        <translation>Es wird eine neue Besprechungs-ID erstellt. Künftige Besprechungen in Ihrem Raum sind über die bisherigen Gastlinks und die bisherige Besprechungs-ID nicht mehr erreichbar. Aktualisieren Sie alle künftigen Besprechungen mit dem neuen Link und der neuen Besprechungs-ID.</translation>
    </message>
    <message>
        <source>The current meeting link will be replaced. New guests will not be able to access your Room using the previous link.</source>
        <translation>Der aktuelle Besprechungslink wird ersetzt. Neue Gäste können Ihren Raum nicht mehr über den bisherigen Link betreten.</translation>
    </message>
    <message>
        <source>Generate New Meeting Link</source>
        <translation>Neuen Besprechungslink erstellen</translation>
    </message>
    <message>
        <source>Generate New Link</source>
        <translation>Neuen Link erstellen</translation>
    </message>
</context>
<context>
    <name>QML::OrskShareSelector</name>
    <message>
        <source>Share</source>
        <translation>Freigeben</translation>
    </message>
</context>
<context>
    <name>QML::PresenceRequestDialog</name>
    <message>
        <source>Availability Request</source>
        <translation>Verfügbarkeitsanfrage</translation>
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
    <name>QML::QuickItemAccessible</name>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Vertikale Bildlaufleiste</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Horizontale Bildlaufleiste</translation>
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
    <name>QML::ShareControlPanel</name>
    <message>
        <source>Share Controls</source>
        <translation>Freigabesteuerung</translation>
    </message>
</context>
<context>
    <name>QML::XmppDebugConsole</name>
    <message>
        <source>[%1 more characters not shown]</source>
        <translation>[%1 weitere Zeichen nicht angezeigt]</translation>
    </message>
    <message>
        <source>Debug Console</source>
        <translation>Debug-Konsole</translation>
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
    <message>
        <source>Display Name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Work Phone</source>
        <translation>Geschäftliche Telefonnummer</translation>
    </message>
    <message>
        <source>Work Extension</source>
        <translation>Geschäftliche Durchwahl</translation>
    </message>
    <message>
        <source>Mobile Phone</source>
        <translation>Mobiltelefon</translation>
    </message>
    <message>
        <source>Personal Phone</source>
        <translation>Private Telefonnummer</translation>
    </message>
    <message>
        <source>Street Address</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Postal Code</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>IM Address</source>
        <translation>IM-Adresse</translation>
    </message>
    <message>
        <source>Dial-in Number</source>
        <translation>Einwahlnummer</translation>
    </message>
    <message>
        <source>Conference ID</source>
        <translation>Konferenz-ID</translation>
    </message>
    <message>
        <source>Security PIN</source>
        <translation>Sicherheits-PIN</translation>
    </message>
    <message>
        <source>Web Address</source>
        <translation>Webadresse</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Abteilung</translation>
    </message>
    <message>
        <source>First Name (Furigana)</source>
        <translation>Vorname (Furigana)</translation>
    </message>
    <message>
        <source>Last Name (Furigana)</source>
        <translation>Nachname (Furigana)</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Bundesland</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Yahoo ID</source>
        <translation>Yahoo-ID</translation>
    </message>
    <message>
        <source>Pager</source>
        <translation>Pager</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
</context>
<context>
    <name>QmlLoggerWindow</name>
    <message>
        <source>Always show on startup</source>
        <translation>Beim Start immer anzeigen</translation>
    </message>
</context>
<context>
    <name>RegionsComboBox</name>
    <message>
        <source>Select Region</source>
        <translation>Region auswählen</translation>
    </message>
</context>
<context>
    <name>RoomRequestApprovalDialog</name>
    <message>
        <source>Access to this room requires approval.</source>
        <translation>Der Zutritt zu diesem Raum muss genehmigt werden.</translation>
    </message>
    <message>
        <source>Your request has been declined.</source>
        <translation>Ihre Anfrage wurde abgelehnt.</translation>
    </message>
    <message>
        <source>Your request has timed out.</source>
        <translation>Ihre Anfrage ist abgelaufen.</translation>
    </message>
    <message>
        <source>Your join request is pending.</source>
        <translation>Ihre Beitrittsanfrage steht noch aus.</translation>
    </message>
    <message>
        <source>%1&apos;s room.</source>
        <translation>Raum von %1.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Request Access</source>
        <translation>Zutritt anfragen</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>RoomsView</name>
    <message>
        <source>My Room</source>
        <translation>Mein Raum</translation>
    </message>
    <message>
        <source>No rooms</source>
        <translation>Keine Räume</translation>
    </message>
</context>
<context>
    <name>SSOOnlyLogin</name>
    <message>
        <source>By clicking the below &quot;Sign In&quot; button, you will be redirected to %1 login screen.</source>
        <translation>Wenn Sie unten auf „Anmelden“ klicken, werden Sie zur Anmeldeseite von %1 weitergeleitet.</translation>
    </message>
</context>
<context>
    <name>SessionDebugWindow</name>
    <message>
        <source>SelfContained</source>
        <translation>SelfContained</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Initialized</source>
        <translation>Initialisiert</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbindung wird hergestellt</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Verbindung wird getrennt</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Verbindung wird wiederhergestellt</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Sessions: </source>
        <translation>Sitzungen: </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Typ: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>Status: </translation>
    </message>
    <message>
        <source>CurrentHost: </source>
        <translation>Aktueller Host: </translation>
    </message>
    <message>
        <source>Force IPv4</source>
        <translation>IPv4 erzwingen</translation>
    </message>
    <message>
        <source>Force IPv6</source>
        <translation>IPv6 erzwingen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>SettingsCallForwarding</name>
    <message>
        <source>Set number</source>
        <translation>Nummer festlegen</translation>
    </message>
    <message>
        <source>Number of rings before forwarding</source>
        <translation>Anzahl Klingeltöne vor der Umleitung</translation>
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
    <name>SettingsHalvaneAnywhereLocation</name>
    <message>
        <source>Add number</source>
        <translation>Nummer hinzufügen</translation>
    </message>
    <message>
        <source>Set Description</source>
        <translation>Beschreibung festlegen</translation>
    </message>
    <message>
        <source>Do not Divert Calls (e.g. Do not Forward)</source>
        <translation>Anrufe nicht umleiten (z. B. nicht weiterleiten)</translation>
    </message>
    <message>
        <source>Answer Confirmation</source>
        <translation>Annahmebestätigung</translation>
    </message>
    <message>
        <source>Call Control</source>
        <translation>Anrufsteuerung</translation>
    </message>
</context>
<context>
    <name>SettingsMenu</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Edit Login Info</source>
        <translation>Anmeldedaten bearbeiten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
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
    <name>SettingsSimultaneousRingDetail</name>
    <message>
        <source>Set number</source>
        <translation>Nummer festlegen</translation>
    </message>
    <message>
        <source>Answer confirmation required</source>
        <translation>Annahmebestätigung erforderlich</translation>
    </message>
</context>
<context>
    <name>ShareControlPanel</name>
    <message>
        <source>Sharing Paused</source>
        <translation>Freigabe angehalten</translation>
    </message>
    <message>
        <source>Now Sharing</source>
        <translation>Aktuelle Freigabe</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Wird vorbereitet...</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>an %1</translation>
    </message>
    <message>
        <source>Pause Sharing</source>
        <translation>Freigabe anhalten</translation>
    </message>
    <message>
        <source>Resume Sharing</source>
        <translation>Freigabe fortsetzen</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Freigabe beenden</translation>
    </message>
    <message>
        <source>Switch Which App to Share</source>
        <translation>Freizugebende Anwendung wechseln</translation>
    </message>
    <message>
        <source>Hide Preview</source>
        <translation>Vorschau ausblenden</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Unmute Microphone</source>
        <translation>Stummschaltung des Mikrofons aufheben</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Mikrofon stummschalten</translation>
    </message>
</context>
<context>
    <name>SmartCardLogin</name>
    <message>
        <source>Issued to: </source>
        <translation>Ausgestellt für: </translation>
    </message>
    <message>
        <source>Intended Purpose: </source>
        <translation>Verwendungszweck: </translation>
    </message>
    <message>
        <source>Expiration Date: </source>
        <translation>Ablaufdatum: </translation>
    </message>
    <message>
        <source>Serial Number: </source>
        <translation>Seriennummer: </translation>
    </message>
    <message>
        <source>Available Certificates</source>
        <translation>Verfügbare Zertifikate</translation>
    </message>
    <message>
        <source>Could not find active certificates. Try reinserting your card. If problem persists contact your administrator</source>
        <translation>Es wurden keine gültigen Zertifikate gefunden. Stecken Sie Ihre Karte erneut ein. Wenn das Problem weiterhin besteht, wenden Sie sich an Ihren Administrator</translation>
    </message>
</context>
<context>
    <name>StyleView</name>
    <message>
        <source>Randomize all</source>
        <translation>Alle zufällig</translation>
    </message>
    <message>
        <source>Invert all</source>
        <translation>Alle umkehren</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>Communication tabs</source>
        <translation>Kommunikations-Tabs</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>Tabs</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Legal Notices</source>
        <translation>Rechtliche Hinweise</translation>
    </message>
</context>
<context>
    <name>TextFieldClearButton</name>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>TextFieldMenu</name>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>TransferCallsScreen</name>
    <message>
        <source>Work Phone</source>
        <translation>Geschäftliche Telefonnummer</translation>
    </message>
    <message>
        <source>Work Extension</source>
        <translation>Geschäftliche Durchwahl</translation>
    </message>
    <message>
        <source>Mobile Phone</source>
        <translation>Mobiltelefon</translation>
    </message>
    <message>
        <source>Personal Phone</source>
        <translation>Private Telefonnummer</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Back to Availability Settings</source>
        <translation>Zurück zu den Verfügbarkeitseinstellungen</translation>
    </message>
    <message>
        <source>Add a Transfer Number</source>
        <translation>Weiterleitungsnummer hinzufügen</translation>
    </message>
    <message>
        <source>Search Directory</source>
        <translation>Verzeichnis durchsuchen</translation>
    </message>
    <message>
        <source>Enter name or number</source>
        <translation>Name oder Nummer eingeben</translation>
    </message>
    <message>
        <source>Select Number</source>
        <translation>Nummer auswählen</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>ODER</translation>
    </message>
    <message>
        <source>Enter a Custom Number</source>
        <translation>Eigene Nummer eingeben</translation>
    </message>
    <message>
        <source>Enter Number</source>
        <translation>Nummer eingeben</translation>
    </message>
    <message>
        <source>Add Number</source>
        <translation>Nummer hinzufügen</translation>
    </message>
</context>
<context>
    <name>UCaaSMyRoomNotification</name>
    <message>
        <source>My Room (%1)</source>
        <translation>Mein Raum (%1)</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>UpdateRequestDialog</name>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Später erinnern</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Diese Version überspringen</translation>
    </message>
</context>
<context>
    <name>UsernameLogin</name>
    <message>
        <source>Server Address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>Enter login URL to access client</source>
        <translation>Anmelde-URL für den Zugang zum Client eingeben</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Zugangscode</translation>
    </message>
    <message>
        <source>Enterprise Email</source>
        <translation>Geschäftliche E-Mail-Adresse</translation>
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
        <source>Forgot Password?</source>
        <translation>Kennwort vergessen?</translation>
    </message>
</context>
<context>
    <name>Utils::Actions::CommunicationsWindowMenuActions</name>
    <message>
        <source>Group Communications</source>
        <translation>Gruppenkommunikationen</translation>
    </message>
    <message>
        <source>&amp;Pause Recording</source>
        <extracomment>In ../Call Recording/ menu</extracomment>
        <translation>Aufzeichnung &amp;pausieren</translation>
    </message>
    <message>
        <source>R&amp;esume Recording</source>
        <extracomment>In ../Call Recording/ menu</extracomment>
        <translation>Aufzeichnung &amp;fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Start Recording</source>
        <extracomment>In ../Call Recording/ menu</extracomment>
        <translation>Aufzeichnung &amp;starten</translation>
    </message>
    <message>
        <source>End communications</source>
        <translation>Kommunikationen beenden</translation>
    </message>
    <message>
        <source>End Call</source>
        <translation>Anruf beenden</translation>
    </message>
    <message>
        <source>End Chat</source>
        <translation>Chat beenden</translation>
    </message>
    <message>
        <source>Invite to My Room</source>
        <translation>In meinen Raum einladen</translation>
    </message>
    <message>
        <source>Unmute Microphone</source>
        <translation>Stummschaltung des Mikrofons aufheben</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Mikrofon stummschalten</translation>
    </message>
    <message>
        <source>Un&amp;hold Call</source>
        <extracomment>In Communication/any_communication/ and Conversations/any_communication/ menus</extracomment>
        <translation>Anruf &amp;fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Hold Call</source>
        <extracomment>In Communication/any_communication/ and Conversations/any_communication/ menus</extracomment>
        <translation>Anruf &amp;halten</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>Weiterleiten an</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>In ../Transfer To/ and ../Conference With/ menus</extracomment>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Conference with</source>
        <translation>Konferenz mit</translation>
    </message>
    <message>
        <source>&amp;Park Call</source>
        <extracomment>In Communication/any_communication/ and Conversations/any_communication/ menus</extracomment>
        <translation>Anruf &amp;parken</translation>
    </message>
    <message>
        <source>Record Call</source>
        <translation>Anruf aufzeichnen</translation>
    </message>
    <message>
        <source>Stop &amp;Recording</source>
        <extracomment>In ../Call Recording/ menu</extracomment>
        <translation>Aufzeichnung &amp;beenden</translation>
    </message>
    <message>
        <source>Delete Chat History</source>
        <extracomment>In Communication/any_communication/ and Conversations/any_communication/ menus</extracomment>
        <translation>Chatverlauf löschen</translation>
    </message>
    <message>
        <source>Edit Room</source>
        <translation>Raum bearbeiten</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Fenster anzeigen</translation>
    </message>
    <message>
        <source>Show Tab</source>
        <translation>Tab anzeigen</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Tab schließen</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>Fenster ausblenden</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Weitere Informationen</translation>
    </message>
</context>
<context>
    <name>Utils::Actions::ParticipantMenuActions</name>
    <message>
        <source>Edit Profile</source>
        <translation>Profil bearbeiten</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>Profil anzeigen</translation>
    </message>
    <message>
        <source>Private Group Chat</source>
        <translation>Privater Gruppenchat</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <source>Mute All</source>
        <translation>Alle stummschalten</translation>
    </message>
    <message>
        <source>Unmute All</source>
        <translation>Stummschaltung für alle aufheben</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Entlassen</translation>
    </message>
    <message>
        <source>Dismiss All Participants</source>
        <translation>Alle Teilnehmer entlassen</translation>
    </message>
    <message>
        <source>Dismiss from Chat and Share</source>
        <translation>Aus Chat und Freigabe entlassen</translation>
    </message>
    <message>
        <source>Dismiss All from Chat and Share</source>
        <translation>Alle aus Chat und Freigabe entlassen</translation>
    </message>
    <message>
        <source>Dismiss from Chat</source>
        <translation>Aus dem Chat entlassen</translation>
    </message>
    <message>
        <source>Dismiss All from Chat</source>
        <translation>Alle aus dem Chat entlassen</translation>
    </message>
    <message>
        <source>Promote to Moderator</source>
        <translation>Zum Moderator ernennen</translation>
    </message>
    <message>
        <source>Demote from Moderator</source>
        <translation>Moderatorrolle entziehen</translation>
    </message>
    <message>
        <source>Private Chat</source>
        <translation>Privater Chat</translation>
    </message>
    <message>
        <source>Add to Contacts</source>
        <translation>Zu Kontakten hinzufügen</translation>
    </message>
    <message>
        <source>Lock Audio Conference</source>
        <translation>Audiokonferenz sperren</translation>
    </message>
    <message>
        <source>Unlock Audio Conference</source>
        <translation>Audiokonferenz entsperren</translation>
    </message>
    <message>
        <source>Configure My Room</source>
        <translation>Meinen Raum konfigurieren</translation>
    </message>
    <message>
        <source>Copy Recent Attendee List</source>
        <translation>Liste der letzten Teilnehmer kopieren</translation>
    </message>
    <message>
        <source>Allow Participant to Share</source>
        <translation>Freigabe durch Teilnehmer erlauben</translation>
    </message>
    <message>
        <source>Confirm Acceptance</source>
        <translation>Annahme bestätigen</translation>
    </message>
    <message>
        <source>Confirm Declining</source>
        <translation>Ablehnung bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to accept all pending participants?</source>
        <translation>Möchten Sie wirklich alle wartenden Teilnehmer annehmen?</translation>
    </message>
    <message>
        <source>Are you sure you want to decline all pending participants?</source>
        <translation>Möchten Sie wirklich alle wartenden Teilnehmer ablehnen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Nicht erlaubt</translation>
    </message>
    <message>
        <source>The server did not allow this: you do not moderate this conversation.</source>
        <translation>Der Server hat dies nicht erlaubt: Sie moderieren diese Unterhaltung nicht.</translation>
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
    <message>
        <source>Answer Call</source>
        <translation>Anruf annehmen</translation>
    </message>
    <message>
        <source>Answer Call from Phone</source>
        <translation>Anruf am Telefon annehmen</translation>
    </message>
    <message>
        <source>Add Chat</source>
        <translation>Chat hinzufügen</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Hang Up</source>
        <translation>Auflegen</translation>
    </message>
    <message>
        <source>Add Call</source>
        <translation>Anruf hinzufügen</translation>
    </message>
    <message>
        <source>Connect with Audio</source>
        <translation>Mit Audio verbinden</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>Remove Video</source>
        <translation>Video entfernen</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation>Video hinzufügen</translation>
    </message>
    <message>
        <source>Connect with Video</source>
        <translation>Mit Video verbinden</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>Videoanruf</translation>
    </message>
    <message>
        <source>Add Call from Phone</source>
        <translation>Anruf vom Telefon hinzufügen</translation>
    </message>
    <message>
        <source>Call from Phone</source>
        <translation>Vom Telefon anrufen</translation>
    </message>
    <message>
        <source>End Sharing</source>
        <translation>Freigabe beenden</translation>
    </message>
    <message>
        <source>Start Sharing</source>
        <translation>Freigabe starten</translation>
    </message>
    <message>
        <source>Join Room</source>
        <translation>Raum betreten</translation>
    </message>
    <message>
        <source>Invite to My Room</source>
        <translation>In meinen Raum einladen</translation>
    </message>
    <message>
        <source>Join Hangout</source>
        <translation>Hangout beitreten</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>View %1</source>
        <translation>%1 anzeigen</translation>
    </message>
    <message>
        <source>Copy Phone Number</source>
        <translation>Telefonnummer kopieren</translation>
    </message>
    <message>
        <source>Set as Favorite</source>
        <translation>Als Favorit festlegen</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>Profil anzeigen</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Profil bearbeiten</translation>
    </message>
    <message>
        <source>Add to Contacts</source>
        <translation>Zu Kontakten hinzufügen</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Abonnieren</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>Abonnement beenden</translation>
    </message>
    <message>
        <source>Open Web Address</source>
        <translation>Webadresse öffnen</translation>
    </message>
    <message>
        <source>Delete Contact</source>
        <translation>Kontakt löschen</translation>
    </message>
    <message>
        <source>End All Calls</source>
        <translation>Alle Anrufe beenden</translation>
    </message>
    <message>
        <source>End All Chats</source>
        <translation>Alle Chats beenden</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferenz</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Weiterleiten</translation>
    </message>
</context>
<context>
    <name>Utils::BlfContactsDragDropHandler</name>
    <message>
        <source>Transfer</source>
        <translation>Weiterleiten</translation>
    </message>
    <message>
        <source>Do you want to transfer %1 to %2?</source>
        <translation>Möchten Sie %1 an %2 weiterleiten?</translation>
    </message>
</context>
<context>
    <name>Utils::BrowserPage</name>
    <message>
        <source>Failed to launch default web browser with the following address: %1</source>
        <translation>Der Standard-Webbrowser konnte mit der folgenden Adresse nicht gestartet werden: %1</translation>
    </message>
</context>
<context>
    <name>Utils::CallSettingsToolbarHelper</name>
    <message>
        <source>Incoming Calls</source>
        <translation>Eingehende Anrufe</translation>
    </message>
    <message>
        <source>Outgoing Calls</source>
        <translation>Ausgehende Anrufe</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>Nicht stören</translation>
    </message>
    <message>
        <source>Block My Caller ID</source>
        <translation>Meine Rufnummer unterdrücken</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Halvane Anywhere</source>
        <translation>Halvane Anywhere</translation>
    </message>
    <message>
        <source>Remote Office</source>
        <translation>Remote Office</translation>
    </message>
    <message>
        <source>Simultaneous Ring</source>
        <translation>Paralleles Klingeln</translation>
    </message>
    <message>
        <source>Call Forwarding</source>
        <translation>Anrufweiterleitung</translation>
    </message>
    <message>
        <source>Call Forward Always</source>
        <translation>Immer weiterleiten</translation>
    </message>
    <message>
        <source>Call Forward Busy</source>
        <translation>Bei besetzt weiterleiten</translation>
    </message>
    <message>
        <source>Call Forward Not Reachable</source>
        <translation>Bei Nichterreichbarkeit weiterleiten</translation>
    </message>
    <message>
        <source>Call Forward No Answer</source>
        <translation>Bei keiner Antwort weiterleiten</translation>
    </message>
    <message>
        <source>%1 enabled</source>
        <translation>%1 aktiviert</translation>
    </message>
    <message>
        <source>Calls will not be received, please check your call forwarding and voicemail settings.</source>
        <translation>Anrufe werden nicht empfangen. Bitte prüfen Sie Ihre Einstellungen für Anrufweiterleitung und Voicemail.</translation>
    </message>
</context>
<context>
    <name>Utils::ChatRoomActions</name>
    <message>
        <source>Join Room</source>
        <translation>Raum betreten</translation>
    </message>
    <message>
        <source>Edit Room</source>
        <translation>Raum bearbeiten</translation>
    </message>
    <message>
        <source>Delete Room</source>
        <translation>Raum löschen</translation>
    </message>
</context>
<context>
    <name>Utils::CommsParticipantsHandler</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>Utils::CommunicationSessionUiData</name>
    <message>
        <source>Confirm Removal</source>
        <translation>Entfernen bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the chat history?</source>
        <translation>Möchten Sie den Chatverlauf wirklich löschen?</translation>
    </message>
    <message>
        <source>File Type Not Allowed</source>
        <translation>Dateityp nicht zulässig</translation>
    </message>
    <message>
        <source>Following file types are not allowed

%1</source>
        <translation>Die folgenden Dateitypen sind nicht zulässig

%1</translation>
    </message>
</context>
<context>
    <name>Utils::CommunicationSessionUiHelper</name>
    <message>
        <source>My Room</source>
        <translation>Mein Raum</translation>
    </message>
    <message>
        <source>(Owner)</source>
        <translation>(Besitzer)</translation>
    </message>
    <message>
        <source>Room - %1</source>
        <translation>Raum – %1</translation>
    </message>
    <message>
        <source>Broadcast (%1)</source>
        <translation>Rundruf (%1)</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Rundruf</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Chat (%1)</source>
        <translation>Chat (%1)</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Transfer Call: %1</source>
        <translation>Anruf weiterleiten: %1</translation>
    </message>
    <message>
        <source>Retrieve Parked Call</source>
        <translation>Geparkten Anruf zurückholen</translation>
    </message>
    <message>
        <source>Pull Call</source>
        <translation>Anruf übernehmen</translation>
    </message>
    <message>
        <source>Calling</source>
        <translation>Anruf wird aufgebaut</translation>
    </message>
    <message>
        <source>Incoming Call</source>
        <translation>Eingehender Anruf</translation>
    </message>
    <message>
        <source>Call Active</source>
        <translation>Anruf aktiv</translation>
    </message>
    <message>
        <source>On Hold</source>
        <translation>Gehalten</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>+ %1 more</source>
        <translation>+ %1 weitere</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 on behalf of %2</source>
        <translation>%1 im Auftrag von %2</translation>
    </message>
    <message>
        <source>%1%2 is calling for %3</source>
        <translation>%1%2 ruft für %3 an</translation>
    </message>
</context>
<context>
    <name>Utils::CommunicationsDragDropHandler</name>
    <message>
        <source>Transfer</source>
        <translation>Weiterleiten</translation>
    </message>
    <message>
        <source>Do you want to transfer %1 to %2?</source>
        <translation>Möchten Sie %1 an %2 weiterleiten?</translation>
    </message>
    <message>
        <source>Transfer or Conference</source>
        <translation>Weiterleiten oder Konferenz</translation>
    </message>
    <message>
        <source>Do you want to transfer %1 to %2 or start a conference?</source>
        <translation>Möchten Sie %1 an %2 weiterleiten oder eine Konferenz starten?</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferenz</translation>
    </message>
    <message>
        <source>Add %1 to call or chat?</source>
        <translation>%1 zum Anruf oder Chat hinzufügen?</translation>
    </message>
    <message>
        <source>Chat room</source>
        <translation>Chatraum</translation>
    </message>
    <message>
        <source>Add %1 to %2?</source>
        <translation>%1 zu %2 hinzufügen?</translation>
    </message>
    <message>
        <source>chat room</source>
        <translation>Chatraum</translation>
    </message>
    <message>
        <source>conference call</source>
        <translation>Konferenzanruf</translation>
    </message>
    <message>
        <source>Do you want to %1?</source>
        <translation>Möchten Sie %1?</translation>
    </message>
    <message>
        <source>create a chat room</source>
        <translation>einen Chatraum erstellen</translation>
    </message>
    <message>
        <source>start a conference call</source>
        <translation>einen Konferenzanruf starten</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>Utils::ContactCardData</name>
    <message>
        <source>A contact in your contact list with the same IM Address has been found (%1). Please enter a different IM Address to add a new contact.</source>
        <extracomment>ERROR DESCRIPTION A contact in your contact list with the same IM Address has been found (%1). Please enter a different IM Address to add a new contact.</extracomment>
        <translation>In Ihrer Kontaktliste wurde ein Kontakt mit derselben IM-Adresse gefunden (%1). Geben Sie eine andere IM-Adresse ein, um einen neuen Kontakt hinzuzufügen.</translation>
    </message>
    <message>
        <source>Error Adding Contact</source>
        <extracomment>ERROR TITLE A contact in your contact list with the same IM Address has been found (%1). Please enter a different IM Address to add a new contact.</extracomment>
        <translation>Fehler beim Hinzufügen des Kontakts</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from your contact list?</source>
        <translation>Möchten Sie %1 wirklich aus Ihrer Kontaktliste entfernen?</translation>
    </message>
    <message>
        <source>Enter a name, an IM Address or a phone number to add a new contact.</source>
        <translation>Geben Sie einen Namen, eine IM-Adresse oder eine Telefonnummer ein, um einen neuen Kontakt hinzuzufügen.</translation>
    </message>
    <message>
        <source>Multiple Matches Found</source>
        <translation>Mehrere Übereinstimmungen gefunden</translation>
    </message>
    <message>
        <source>Multiple matching contacts were found in the directory. To make sure you import the correct information, please search the directory by name and add a contact from the search results.</source>
        <translation>Im Verzeichnis wurden mehrere passende Kontakte gefunden. Damit Sie die richtigen Informationen importieren, suchen Sie im Verzeichnis nach dem Namen, und fügen Sie einen Kontakt aus den Suchergebnissen hinzu.</translation>
    </message>
    <message>
        <source>Match Found</source>
        <translation>Übereinstimmung gefunden</translation>
    </message>
    <message>
        <source>A matching contact with the same IM Address was found in the directory. Do you want to overwrite this contact&apos;s information with the information of %1 %2 from the directory?</source>
        <translation>Im Verzeichnis wurde ein passender Kontakt mit derselben IM-Adresse gefunden. Möchten Sie die Daten dieses Kontakts mit den Daten von %1 %2 aus dem Verzeichnis überschreiben?</translation>
    </message>
    <message>
        <source>A matching contact with the same contact information was found in the directory. Do you want to overwrite this contact&apos;s information with the information of %1 %2 from the directory?</source>
        <translation>Im Verzeichnis wurde ein passender Kontakt mit denselben Kontaktdaten gefunden. Möchten Sie die Daten dieses Kontakts mit den Daten von %1 %2 aus dem Verzeichnis überschreiben?</translation>
    </message>
    <message>
        <source>Import Information</source>
        <translation>Informationen importieren</translation>
    </message>
    <message>
        <source>Do you want to overwrite this contact&apos;s information with the information from the directory?</source>
        <translation>Möchten Sie die Daten dieses Kontakts mit den Daten aus dem Verzeichnis überschreiben?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
</context>
<context>
    <name>Utils::CreationUiData</name>
    <message>
        <source>New...</source>
        <translation>Neu...</translation>
    </message>
    <message>
        <source>Group Chats</source>
        <translation>Gruppenchats</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Tab schließen</translation>
    </message>
    <message>
        <source>The information you&apos;ve entered will not be saved. Do you want to continue?</source>
        <translation>Ihre Eingaben werden nicht gespeichert. Möchten Sie fortfahren?</translation>
    </message>
</context>
<context>
    <name>Utils::CurrentCommunicationsHandler</name>
    <message>
        <source>Active communications</source>
        <translation>Aktive Kommunikationen</translation>
    </message>
    <message>
        <source>No active communications</source>
        <translation>Keine aktiven Kommunikationen</translation>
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
    <name>Utils::ExternalServiceVerification</name>
    <message>
        <source>Address Verification</source>
        <translation>Adressüberprüfung</translation>
    </message>
    <message>
        <source>Do you need to update your address?</source>
        <translation>Müssen Sie Ihre Adresse aktualisieren?</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>After your address has been updated you will be able to proceed.</source>
        <translation>Sobald Ihre Adresse aktualisiert wurde, können Sie fortfahren.</translation>
    </message>
</context>
<context>
    <name>Utils::HelpInterface</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>Utils::KeloUrlHandler</name>
    <message>
        <source>Failed to Join Room</source>
        <extracomment>ERROR TITLE for Failed to join %1&apos;s room due to network connection issues. Please try again after the connection is restored</extracomment>
        <translation>Raum konnte nicht betreten werden</translation>
    </message>
    <message>
        <source>Failed to join %1&apos;s room due to network connection issues. Please try again after the connection is restored</source>
        <extracomment>ERROR DESCRIPTION Failed to join %1&apos;s room due to network connection issues. Please try again after the connection is restored</extracomment>
        <translation>Der Raum von %1 konnte wegen Problemen mit der Netzwerkverbindung nicht betreten werden. Versuchen Sie es erneut, sobald die Verbindung wiederhergestellt ist</translation>
    </message>
</context>
<context>
    <name>Utils::LoginUiHelper</name>
    <message>
        <source>Proxy Authentication</source>
        <translation>Proxy-Authentifizierung</translation>
    </message>
    <message>
        <source>Proxy authentication required for server: %1:%2</source>
        <translation>Proxy-Authentifizierung erforderlich für Server: %1:%2</translation>
    </message>
    <message>
        <source>Incorrect Access Code</source>
        <translation>Falscher Zugangscode</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Serverfehler</translation>
    </message>
    <message>
        <source>Incorrect access code. Please try again.</source>
        <translation>Falscher Zugangscode. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error occurred while connecting to server.
Please try again later.</source>
        <translation>Beim Verbinden mit dem Server ist ein Fehler aufgetreten.
Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Your session has expired. Sign in again to continue.</source>
        <translation>Ihre Sitzung ist abgelaufen. Melden Sie sich erneut an, um fortzufahren.</translation>
    </message>
    <message>
        <source>You have been signed out. Either your login information has changed or there was a server error. Sign in again or contact your service provider if the problem persists.</source>
        <translation>Sie wurden abgemeldet. Entweder haben sich Ihre Anmeldedaten geändert, oder es ist ein Serverfehler aufgetreten. Melden Sie sich erneut an, oder wenden Sie sich an Ihren Dienstanbieter, wenn das Problem weiterhin besteht.</translation>
    </message>
    <message>
        <source>Signed Out</source>
        <extracomment>ERROR TITLE for GENERIC ERROR when user&apos;s password or login token has expired.</extracomment>
        <translation>Abgemeldet</translation>
    </message>
</context>
<context>
    <name>Utils::ManualUpdateRequestDialogHelper</name>
    <message>
        <source>New Mandatory Version Available</source>
        <translation>Neue Pflichtversion verfügbar</translation>
    </message>
    <message>
        <source>New Version Available</source>
        <translation>Neue Version verfügbar</translation>
    </message>
    <message>
        <source>New mandatory version available. You have to update in order to continue using the application.</source>
        <translation>Eine neue Pflichtversion ist verfügbar. Sie müssen aktualisieren, um die Anwendung weiter verwenden zu können.</translation>
    </message>
    <message>
        <source>New version available, would you like to upgrade now?</source>
        <translation>Eine neue Version ist verfügbar. Möchten Sie jetzt aktualisieren?</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>Neue Version</translation>
    </message>
    <message>
        <source>A new version is available and must be installed to proceed. Select OK to shut down %1 and download the new version. After the download is complete, please install the new version.</source>
        <translation>Eine neue Version ist verfügbar und muss installiert werden, um fortzufahren. Wählen Sie OK, um %1 zu beenden und die neue Version herunterzuladen. Installieren Sie die neue Version nach dem Herunterladen.</translation>
    </message>
    <message>
        <source>The address of the download page is not a web address: %1</source>
        <translation>Die Adresse der Downloadseite ist keine Webadresse: %1</translation>
    </message>
    <message>
        <source>Failed to launch default web browser with the following address: %1</source>
        <translation>Der Standard-Webbrowser konnte mit der folgenden Adresse nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>%1 stays open so that you can download the new version yourself.</source>
        <translation>%1 bleibt geöffnet, damit Sie die neue Version selbst herunterladen können.</translation>
    </message>
    <message>
        <source>Error Downloading New Version</source>
        <translation>Fehler beim Herunterladen der neuen Version</translation>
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
    <message>
        <source>New Chat</source>
        <translation>Neuer Chat</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>Neuer Kontakt</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>New My Room Invitation</source>
        <translation>Neue Einladung in meinen Raum</translation>
    </message>
    <message>
        <source>Change Profile Photo</source>
        <translation>Profilfoto ändern</translation>
    </message>
    <message>
        <source>Clear Profile Photo</source>
        <translation>Profilfoto entfernen</translation>
    </message>
</context>
<context>
    <name>Utils::MyRoomHelper</name>
    <message>
        <source>%1: Join My Room</source>
        <translation>%1: Meinem Raum beitreten</translation>
    </message>
    <message>
        <source>%1 %2 would like you to join a meeting</source>
        <translation>%1 %2 lädt Sie zu einer Besprechung ein</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>You have been invited to join %1&apos;s room for a meeting.</source>
        <translation>Sie wurden zu einer Besprechung im Raum von %1 eingeladen.</translation>
    </message>
    <message>
        <source>Users:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>Join %1&apos;s room in %2.</source>
        <translation>Betreten Sie den Raum von %1 in %2.</translation>
    </message>
    <message>
        <source>Guest Participants:</source>
        <translation>Gastteilnehmer:</translation>
    </message>
    <message>
        <source>Audio Only: </source>
        <translation>Nur Audio: </translation>
    </message>
    <message>
        <source>My Room
</source>
        <translation>Mein Raum
</translation>
    </message>
    <message>
        <source>%1
</source>
        <translation>%1
</translation>
    </message>
    <message>
        <source>Conference ID: %1
</source>
        <translation>Konferenz-ID: %1
</translation>
    </message>
    <message>
        <source>Security PIN: %1
</source>
        <translation>Sicherheits-PIN: %1
</translation>
    </message>
    <message>
        <source>Moderator PIN: %1</source>
        <translation>Moderator-PIN: %1</translation>
    </message>
</context>
<context>
    <name>Utils::PresenceHelper</name>
    <message>
        <source>Availability Rules</source>
        <translation>Verfügbarkeitsregeln</translation>
    </message>
    <message>
        <source>Availa&amp;bility</source>
        <translation>&amp;Verfügbarkeit</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>automatisch</translation>
    </message>
    <message>
        <source>Standard Options</source>
        <translation>Standardoptionen</translation>
    </message>
    <message>
        <source>Configurable Options</source>
        <translation>Konfigurierbare Optionen</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>ausstehend</translation>
    </message>
    <message>
        <source>manual offline</source>
        <translation>manuell offline</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>offline</translation>
    </message>
    <message>
        <source>manual away</source>
        <translation>manuell abwesend</translation>
    </message>
    <message>
        <source>away</source>
        <translation>abwesend</translation>
    </message>
    <message>
        <source>mobile</source>
        <translation>mobil</translation>
    </message>
    <message>
        <source>call</source>
        <translation>im Anruf</translation>
    </message>
    <message>
        <source>manual available</source>
        <translation>manuell verfügbar</translation>
    </message>
    <message>
        <source>available</source>
        <translation>verfügbar</translation>
    </message>
    <message>
        <source>deskphone</source>
        <translation>Tischtelefon</translation>
    </message>
    <message>
        <source>manual busy</source>
        <translation>manuell beschäftigt</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>beschäftigt</translation>
    </message>
    <message>
        <source>meeting</source>
        <translation>in Besprechung</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>nicht verfügbar</translation>
    </message>
    <message>
        <source>business trip</source>
        <translation>Geschäftsreise</translation>
    </message>
    <message>
        <source>gone for the day</source>
        <translation>Feierabend</translation>
    </message>
    <message>
        <source>lunch</source>
        <translation>Mittagspause</translation>
    </message>
    <message>
        <source>out of office</source>
        <translation>nicht im Büro</translation>
    </message>
    <message>
        <source>temporarily out</source>
        <translation>vorübergehend abwesend</translation>
    </message>
    <message>
        <source>training</source>
        <translation>Schulung</translation>
    </message>
    <message>
        <source>vacation</source>
        <translation>Urlaub</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Business Trip</source>
        <translation>Geschäftsreise</translation>
    </message>
    <message>
        <source>Gone for The Day</source>
        <translation>Feierabend</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Mittagspause</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Besprechung</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Nicht im Büro</translation>
    </message>
    <message>
        <source>Temporarily Out</source>
        <translation>Vorübergehend abwesend</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Schulung</translation>
    </message>
    <message>
        <source>Vacation</source>
        <translation>Urlaub</translation>
    </message>
</context>
<context>
    <name>Utils::RoomInvitationNotice</name>
    <message>
        <source>%1 invites you to the chat room &quot;%2&quot;.</source>
        <translation>%1 lädt Sie in den Chatraum „%2“ ein.</translation>
    </message>
    <message>
        <source>Chat Room Invitation</source>
        <translation>Einladung in einen Chatraum</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
</context>
<context>
    <name>Utils::Search::SearchLdap</name>
    <message>
        <source>Corporate Directory</source>
        <translation>Unternehmensverzeichnis</translation>
    </message>
</context>
<context>
    <name>Utils::Search::SearchOutlook</name>
    <message>
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message>
        <source>Outlook search is initializing</source>
        <comment>ERROR</comment>
        <translation>Die Outlook-Suche wird initialisiert</translation>
    </message>
    <message>
        <source>Operation timeout</source>
        <comment>ERROR</comment>
        <translation>Zeitüberschreitung des Vorgangs</translation>
    </message>
    <message>
        <source>Unknown error while obtaining contacts from Outlook</source>
        <comment>ERROR</comment>
        <translation>Unbekannter Fehler beim Abrufen der Kontakte aus Outlook</translation>
    </message>
</context>
<context>
    <name>Utils::Search::SearchQvi</name>
    <message>
        <source>Directory</source>
        <translation>Verzeichnis</translation>
    </message>
</context>
<context>
    <name>Utils::SelectionActionsHandler</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 and %2 others</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>%1&apos;s Room</source>
        <translation>Raum von %1</translation>
    </message>
    <message>
        <source>Group Chat</source>
        <translation>Gruppenchat</translation>
    </message>
    <message>
        <source>My Room</source>
        <translation>Mein Raum</translation>
    </message>
    <message>
        <source>No contact(s) selected</source>
        <translation>Keine Kontakte ausgewählt</translation>
    </message>
</context>
<context>
    <name>Utils::SessionCallPanes</name>
    <message>
        <source>Dismiss participant failed</source>
        <comment>ERROR</comment>
        <translation>Entfernen des Teilnehmers fehlgeschlagen</translation>
    </message>
    <message>
        <source>Lock conference failed</source>
        <comment>ERROR</comment>
        <translation>Sperren der Konferenz fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unlock conference failed</source>
        <comment>ERROR</comment>
        <translation>Entsperren der Konferenz fehlgeschlagen</translation>
    </message>
    <message>
        <source>Mute participant failed</source>
        <comment>ERROR</comment>
        <translation>Stummschalten des Teilnehmers fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unmute participant failed</source>
        <comment>ERROR</comment>
        <translation>Aufheben der Stummschaltung des Teilnehmers fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>Utils::SessionCloseConfirmation</name>
    <message>
        <source>Closing this tab/window will end your call.</source>
        <translation>Wenn Sie diesen Tab bzw. dieses Fenster schließen, wird Ihr Anruf beendet.</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the meeting?</source>
        <translation>Möchten Sie die Besprechung wirklich verlassen?</translation>
    </message>
    <message>
        <source>The meeting will continue after you leave.
To end the meeting select End Meeting from Meeting menu.

Are you sure you want to leave the meeting?</source>
        <translation>Die Besprechung wird fortgesetzt, nachdem Sie sie verlassen haben.
Um die Besprechung zu beenden, wählen Sie im Menü „Besprechung“ den Eintrag „Besprechung beenden“.

Möchten Sie die Besprechung wirklich verlassen?</translation>
    </message>
    <message>
        <source>Sharing for participants may be affected.
Do you still want to end this communication?</source>
        <translation>Freigaben der Teilnehmer können betroffen sein.
Möchten Sie diese Kommunikation trotzdem beenden?</translation>
    </message>
    <message>
        <source>Calls and sharing for participants may be affected.
Do you still want to end this communication?</source>
        <translation>Anrufe und Freigaben der Teilnehmer können betroffen sein.
Möchten Sie diese Kommunikation trotzdem beenden?</translation>
    </message>
    <message>
        <source>Calls for participants may be affected.
Do you still want to end this communication?</source>
        <translation>Anrufe der Teilnehmer können betroffen sein.
Möchten Sie diese Kommunikation trotzdem beenden?</translation>
    </message>
    <message>
        <source>Ending Communication</source>
        <translation>Kommunikation wird beendet</translation>
    </message>
    <message>
        <source>Leave Meeting</source>
        <translation>Besprechung verlassen</translation>
    </message>
    <message>
        <source>End Call</source>
        <translation>Anruf beenden</translation>
    </message>
    <message>
        <source>Leave Room</source>
        <translation>Raum verlassen</translation>
    </message>
    <message>
        <source>Leave Group</source>
        <translation>Gruppe verlassen</translation>
    </message>
</context>
<context>
    <name>Utils::SessionContactCard</name>
    <message>
        <source>New Contact</source>
        <translation>Neuer Kontakt</translation>
    </message>
</context>
<context>
    <name>Utils::SessionDismissalNotice</name>
    <message>
        <source>Dismissed from Chat and Share</source>
        <translation>Aus Chat und Freigabe entfernt</translation>
    </message>
    <message>
        <source>You have been dismissed from chat and share by %1.</source>
        <translation>Sie wurden von %1 aus Chat und Freigabe entfernt.</translation>
    </message>
    <message>
        <source>Dismissed from Chat</source>
        <translation>Aus dem Chat entfernt</translation>
    </message>
    <message>
        <source>You have been dismissed from chat by %1.</source>
        <translation>Sie wurden von %1 aus dem Chat entfernt.</translation>
    </message>
    <message>
        <source>Dismissed from Share</source>
        <translation>Aus der Freigabe entfernt</translation>
    </message>
    <message>
        <source>You have been dismissed from share.</source>
        <translation>Sie wurden aus der Freigabe entfernt.</translation>
    </message>
    <message>
        <source>Dismissed from Meeting</source>
        <translation>Aus der Besprechung entfernt</translation>
    </message>
    <message>
        <source>You have been dismissed from the meeting.</source>
        <translation>Sie wurden aus der Besprechung entfernt.</translation>
    </message>
    <message>
        <source>You have been dismissed from the meeting in %1&apos;s Room.</source>
        <translation>Sie wurden aus der Besprechung im Raum von %1 entfernt.</translation>
    </message>
</context>
<context>
    <name>Utils::SessionShareNotices</name>
    <message>
        <source>Unable to continue share, selected application or screen not available.</source>
        <extracomment>ERROR</extracomment>
        <translation>Die Freigabe kann nicht fortgesetzt werden, die ausgewählte Anwendung oder der Bildschirm ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Your share will close in %1 minute(s) due to inactivity unless you continue using the share before that.</source>
        <extracomment>ERROR</extracomment>
        <translation>Ihre Freigabe wird wegen Inaktivität in %1 Minute(n) geschlossen, sofern Sie die Freigabe vorher nicht weiter verwenden.</translation>
    </message>
</context>
<context>
    <name>Utils::SessionTitle</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Transfer Call</source>
        <translation>Anruf weiterleiten</translation>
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
    <name>Utils::Settings::ExtensionsPageHandler</name>
    <message>
        <source>Enable Outlook contact search</source>
        <translation>Outlook-Kontaktsuche aktivieren</translation>
    </message>
    <message>
        <source>Enable Outlook calendar</source>
        <translation>Outlook-Kalender aktivieren</translation>
    </message>
    <message>
        <source>Restart this application for changes to take effect.</source>
        <translation>Starten Sie diese Anwendung neu, damit die Änderungen wirksam werden.</translation>
    </message>
    <message>
        <source>You have no extensions installed.</source>
        <translation>Sie haben keine Erweiterungen installiert.</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Verbunden: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Vendor Name: %1</source>
        <translation>Herstellername: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Beschreibung: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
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
        <extracomment>ERROR</extracomment>
        <translation>Das aktuelle Kennwort ist nicht korrekt</translation>
    </message>
    <message>
        <source>New password can&apos;t be empty</source>
        <extracomment>ERROR</extracomment>
        <translation>Das neue Kennwort darf nicht leer sein</translation>
    </message>
    <message>
        <source>New passwords don&apos;t match</source>
        <extracomment>ERROR</extracomment>
        <translation>Die neuen Kennwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <extracomment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</extracomment>
        <translation>Fehlercode: %1</translation>
    </message>
    <message>
        <source>Password Changed</source>
        <translation>Kennwort geändert</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Ihr Kennwort wurde geändert.</translation>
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
    <name>Utils::Settings::IncomingCallsHandler</name>
    <message>
        <source>Do Not Disturb</source>
        <translation>Nicht stören</translation>
    </message>
    <message>
        <source>Anonymous Call Rejection</source>
        <translation>Anonyme Anrufe abweisen</translation>
    </message>
    <message>
        <source>Call Forwarding</source>
        <translation>Rufumleitung</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>When Busy</source>
        <translation>Bei besetzt</translation>
    </message>
    <message>
        <source>When No Answer</source>
        <translation>Bei keiner Antwort</translation>
    </message>
    <message>
        <source>When Not Reachable</source>
        <translation>Bei Nichterreichbarkeit</translation>
    </message>
    <message>
        <source>Simultaneous Ring</source>
        <translation>Paralleles Klingeln</translation>
    </message>
    <message>
        <source>Ring multiple devices at the same time for incoming calls.</source>
        <translation>Bei eingehenden Anrufen mehrere Geräte gleichzeitig klingeln lassen.</translation>
    </message>
    <message>
        <source>Do not ring when on a call</source>
        <translation>Nicht klingeln, während ich telefoniere</translation>
    </message>
    <message>
        <source>Remote Office</source>
        <translation>Remote-Büro</translation>
    </message>
    <message>
        <source>Make calls from a remote phone and have it appear from your business line. In addition any incoming calls to your business line will ring on this remote phone.</source>
        <translation>Tätigen Sie Anrufe von einem entfernten Telefon, als kämen sie von Ihrem Geschäftsanschluss. Außerdem klingeln alle eingehenden Anrufe für Ihren Geschäftsanschluss auf diesem entfernten Telefon.</translation>
    </message>
    <message>
        <source>Set number</source>
        <translation>Nummer festlegen</translation>
    </message>
    <message>
        <source>Call Waiting</source>
        <translation>Anklopfen</translation>
    </message>
    <message>
        <source>Halvane Anywhere</source>
        <translation>Halvane Anywhere</translation>
    </message>
    <message>
        <source>Use your selected phones (“Locations”) as an extension of your business phone number and dial plan.</source>
        <translation>Verwenden Sie Ihre ausgewählten Telefone („Standorte“) als Erweiterung Ihrer geschäftlichen Rufnummer und Ihres Wählplans.</translation>
    </message>
    <message>
        <source>Alert all enabled locations for Click-to-Dial</source>
        <translation>Bei Click-to-Dial alle aktivierten Standorte benachrichtigen</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Weitere Informationen</translation>
    </message>
    <message>
        <source>Enter URL</source>
        <translation>URL eingeben</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>Fehlercode: %1</translation>
    </message>
    <message>
        <source>Phone number is required to activate %1</source>
        <translation>Zum Aktivieren von %1 ist eine Telefonnummer erforderlich</translation>
    </message>
    <message>
        <source>Location is required to activate %1</source>
        <translation>Zum Aktivieren von %1 ist ein Standort erforderlich</translation>
    </message>
    <message>
        <source>The URL entered is not a valid URL.
Please verify the URL with your service provider</source>
        <comment>ERROR</comment>
        <translation>Die eingegebene URL ist ungültig.
Bitte prüfen Sie die URL mit Ihrem Dienstanbieter</translation>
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
    <name>Utils::Settings::OutgoingCallsHandler</name>
    <message>
        <source>Unregister</source>
        <translation>Registrierung aufheben</translation>
    </message>
    <message>
        <source>Register Now</source>
        <translation>Jetzt registrieren</translation>
    </message>
    <message>
        <source>Automatic Callback</source>
        <translation>Automatischer Rückruf</translation>
    </message>
    <message>
        <source>Highlight to Call</source>
        <translation>Markieren und anrufen</translation>
    </message>
    <message>
        <source>With a shortcut key, you can automatically call numbers you’ve selected in text on screen. To set the shortcut, select the preferred combination from the dropdown below “set hotkey”. These will override app keyboard shortcuts, so choose key commands you are not using elsewhere.</source>
        <translation>Mit einer Tastenkombination können Sie Nummern, die Sie in einem Text auf dem Bildschirm markiert haben, automatisch anrufen. Wählen Sie dazu die gewünschte Kombination in der Liste unter „Tastenkombination festlegen“. Sie hat Vorrang vor den Tastenkombinationen anderer Programme; wählen Sie daher eine, die Sie nicht anderweitig verwenden.</translation>
    </message>
    <message>
        <source>Set Hotkey</source>
        <translation>Tastenkombination festlegen</translation>
    </message>
    <message>
        <source>Open system preferences</source>
        <translation>Systemeinstellungen öffnen</translation>
    </message>
    <message>
        <source>This desktop does not let programs use system-wide shortcuts: the hotkey is kept, but it cannot call selected numbers here.</source>
        <translation>Diese Arbeitsumgebung erlaubt Programmen keine systemweiten Tastenkombinationen: Die Tastenkombination bleibt gespeichert, kann hier aber keine markierten Nummern anrufen.</translation>
    </message>
    <message>
        <source>Block My Caller ID</source>
        <translation>Meine Rufnummer unterdrücken</translation>
    </message>
    <message>
        <source>%1 is registered as a calling application.</source>
        <translation>%1 ist als Anwendung für Anrufe registriert.</translation>
    </message>
    <message>
        <source>%1 is not registered as a calling application.</source>
        <translation>%1 ist nicht als Anwendung für Anrufe registriert.</translation>
    </message>
    <message>
        <source>Failed to set shortcut, please try another key combination</source>
        <translation>Die Tastenkombination konnte nicht festgelegt werden. Bitte versuchen Sie eine andere Kombination.</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::ServiceErrorText</name>
    <message>
        <source>Error Code: %1</source>
        <extracomment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</extracomment>
        <translation>Fehlercode: %1</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::ServicesPageHandler</name>
    <message>
        <source>Enable %1</source>
        <translation>%1 aktivieren</translation>
    </message>
    <message>
        <source>Go to %1 Settings to Enable Apps</source>
        <translation>Öffnen Sie die %1-Einstellungen, um Apps zu aktivieren</translation>
    </message>
    <message>
        <source>%1 Settings</source>
        <translation>%1-Einstellungen</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Fenster anzeigen</translation>
    </message>
    <message>
        <source>Set to be always on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Open when a team member rings</source>
        <translation>Öffnen, wenn bei einem Teammitglied ein Anruf eingeht</translation>
    </message>
    <message>
        <source>Bring to front when line rings</source>
        <translation>In den Vordergrund holen, wenn eine Leitung klingelt</translation>
    </message>
    <message>
        <source>Always ask before closing window</source>
        <translation>Vor dem Schließen des Fensters immer fragen</translation>
    </message>
    <message>
        <source>Ring signal for team member line</source>
        <translation>Klingelton für die Leitung eines Teammitglieds</translation>
    </message>
    <message>
        <source>Open Sound File</source>
        <translation>Audiodatei öffnen</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Audiodateien (*.wav)</translation>
    </message>
    <message>
        <source>You can choose actions to trigger when your availability changes. These automatic changes will only happen if you have not set these actions manually elsewhere.</source>
        <translation>Sie können Aktionen wählen, die ausgelöst werden, wenn sich Ihre Verfügbarkeit ändert. Diese automatischen Änderungen erfolgen nur, wenn Sie diese Aktionen nicht bereits an anderer Stelle manuell festgelegt haben.</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Abwesend</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Beschäftigt</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>No rules</source>
        <translation>Keine Regeln</translation>
    </message>
    <message>
        <source>Forward to</source>
        <translation>Weiterleiten an</translation>
    </message>
    <message>
        <source>Set number</source>
        <translation>Nummer festlegen</translation>
    </message>
    <message>
        <source>Silent alert mode</source>
        <translation>Stiller Alarmmodus</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Fenster anzeigen</translation>
    </message>
    <message>
        <source>No queues assigned</source>
        <translation>Keine Warteschlangen zugewiesen</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Error: There was an error saving your changes. Please try again later or contact your system administrator</source>
        <comment>ERROR</comment>
        <translation>Fehler: Beim Speichern Ihrer Änderungen ist ein Fehler aufgetreten. Bitte versuchen Sie es später erneut oder wenden Sie sich an Ihren Systemadministrator</translation>
    </message>
    <message>
        <source>Sign-In</source>
        <translation>Angemeldet</translation>
    </message>
    <message>
        <source>You have signed in, but are not yet ready to receive calls.</source>
        <translation>Sie sind angemeldet, aber noch nicht bereit, Anrufe anzunehmen.</translation>
    </message>
    <message>
        <source>You are ready to receive calls.</source>
        <translation>Sie sind bereit, Anrufe anzunehmen.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>You are not available to receive calls.</source>
        <translation>Sie sind für Anrufe nicht verfügbar.</translation>
    </message>
    <message>
        <source>Wrap-Up</source>
        <translation>Nachbearbeitung</translation>
    </message>
    <message>
        <source>You are wrapping up and not available to receive calls.</source>
        <translation>Sie sind in der Nachbearbeitung und für Anrufe nicht verfügbar.</translation>
    </message>
    <message>
        <source>Sign-Out</source>
        <translation>Abgemeldet</translation>
    </message>
    <message>
        <source>You are signed out and will not receive calls.</source>
        <translation>Sie sind abgemeldet und erhalten keine Anrufe.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>You are not available to receive calls</source>
        <translation>Sie sind für Anrufe nicht verfügbar</translation>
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
    <name>Utils::Settings::VoicemailPageHandler</name>
    <message>
        <source>Voicemail Service</source>
        <translation>Voicemail-Dienst</translation>
    </message>
    <message>
        <source>Voicemail can be enabled from the web portal or by contacting your service provider.</source>
        <translation>Voicemail kann über das Webportal oder bei Ihrem Dienstanbieter aktiviert werden.</translation>
    </message>
    <message>
        <source>Send all calls to voicemail</source>
        <translation>Alle Anrufe an die Voicemail senden</translation>
    </message>
    <message>
        <source>Send busy calls to voicemail</source>
        <translation>Anrufe bei besetzt an die Voicemail senden</translation>
    </message>
    <message>
        <source>Send unanswered calls to voicemail</source>
        <translation>Unbeantwortete Anrufe an die Voicemail senden</translation>
    </message>
    <message>
        <source>When a message arrives:</source>
        <translation>Wenn eine Nachricht eingeht:</translation>
    </message>
    <message>
        <source>Use unified messaging</source>
        <translation>Unified Messaging verwenden</translation>
    </message>
    <message>
        <source>Use phone message waiting indicator</source>
        <translation>Nachrichtenanzeige des Telefons verwenden</translation>
    </message>
    <message>
        <source>Forward it to this e-mail address</source>
        <translation>An diese E-Mail-Adresse weiterleiten</translation>
    </message>
    <message>
        <source>set e-mail address</source>
        <translation>E-Mail-Adresse festlegen</translation>
    </message>
    <message>
        <source>Notify of any new messages</source>
        <translation>Über neue Nachrichten benachrichtigen</translation>
    </message>
    <message>
        <source>E-mail a carbon copy of message to</source>
        <translation>Eine Kopie der Nachricht per E-Mail senden an</translation>
    </message>
    <message>
        <source>Press &apos;0&apos; to transfer to</source>
        <translation>Mit „0“ weiterleiten an</translation>
    </message>
    <message>
        <source>Add number</source>
        <translation>Nummer hinzufügen</translation>
    </message>
    <message>
        <source>Number of rings before greeting</source>
        <translation>Anzahl der Klingeltöne vor der Ansage</translation>
    </message>
    <message>
        <source>Do not allow caller to leave message</source>
        <translation>Anrufern das Hinterlassen einer Nachricht nicht erlauben</translation>
    </message>
    <message>
        <source>Disconnect call after greeting</source>
        <translation>Anruf nach der Ansage beenden</translation>
    </message>
    <message>
        <source>Forward call after greeting to</source>
        <translation>Anruf nach der Ansage weiterleiten an</translation>
    </message>
</context>
<context>
    <name>Utils::TextFieldActionsHandler</name>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>Utils::TextSelection</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>[%1 %2]</source>
        <translation>[%1 %2]</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
</context>
<context>
    <name>Utils::TimelineUiHelper</name>
    <message>
        <source>Action failed</source>
        <extracomment>ERROR TITLE for Unable to delete selected message(s). Please try again later or contact your administrator.
----------
ERROR TITLE for Unable to set selected state for message(s). Please try again later or contact your administrator.</extracomment>
        <translation>Aktion fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unable to delete selected message(s). Please try again later or contact your administrator.</source>
        <extracomment>ERROR DESCRIPTION Unable to delete selected message(s). Please try again later or contact your administrator.</extracomment>
        <translation>Die ausgewählten Nachrichten konnten nicht gelöscht werden. Versuchen Sie es später erneut, oder wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>Unable to set selected state for message(s). Please try again later or contact your administrator.</source>
        <extracomment>ERROR DESCRIPTION Unable to set selected state for message(s). Please try again later or contact your administrator.</extracomment>
        <translation>Der Status der ausgewählten Nachrichten konnte nicht gesetzt werden. Versuchen Sie es später erneut, oder wenden Sie sich an Ihren Administrator.</translation>
    </message>
</context>
<context>
    <name>Utils::VersionUpdateUIHelper</name>
    <message>
        <source>New Mandatory Version Available</source>
        <translation>Neue Pflichtversion verfügbar</translation>
    </message>
    <message>
        <source>You have to update in order to continue using the application. Please contact your administrator</source>
        <translation>Sie müssen aktualisieren, um die Anwendung weiter verwenden zu können. Wenden Sie sich an Ihren Administrator</translation>
    </message>
    <message>
        <source>Downloading of the update failed. Please restart %1 to try again.</source>
        <translation>Das Herunterladen des Updates ist fehlgeschlagen. Starten Sie %1 neu, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>There was an issue downloading the update.
Please try again at another time by going to %1 &gt; Check for Updates...</source>
        <translation>Beim Herunterladen des Updates ist ein Problem aufgetreten.
Versuchen Sie es später erneut über %1 &gt; Nach Updates suchen...</translation>
    </message>
    <message>
        <source>Update download Failed</source>
        <translation>Herunterladen des Updates fehlgeschlagen</translation>
    </message>
    <message>
        <source>Update download in progress...</source>
        <translation>Update wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Newer version download is in progress. You will be notified once the download is complete</source>
        <translation>Eine neuere Version wird heruntergeladen. Sie werden benachrichtigt, sobald der Download abgeschlossen ist</translation>
    </message>
    <message>
        <source>Error in Updater</source>
        <translation>Fehler im Updater</translation>
    </message>
    <message>
        <source>Error in starting the updater</source>
        <translation>Fehler beim Starten des Updaters</translation>
    </message>
</context>
<context>
    <name>Utils::WebButtonUiHelper</name>
    <message>
        <source>Configuration error</source>
        <comment>ERROR</comment>
        <translation>Konfigurationsfehler</translation>
    </message>
    <message>
        <source>Unable to load content</source>
        <comment>ERROR</comment>
        <translation>Inhalt kann nicht geladen werden</translation>
    </message>
    <message>
        <source>Web Link</source>
        <translation>Weblink</translation>
    </message>
</context>
<context>
    <name>Utils::WindowManagerCallHelper</name>
    <message>
        <source>Answering a call will put the active meeting on hold. Do you want to continue?</source>
        <translation>Wenn Sie den Anruf annehmen, wird die aktive Besprechung gehalten. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Answering a call will put the active call on hold. Do you want to continue?</source>
        <translation>Wenn Sie den Anruf annehmen, wird der aktive Anruf gehalten. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Confirm Call</source>
        <translation>Anruf bestätigen</translation>
    </message>
    <message>
        <source>Error Transferring Call</source>
        <extracomment>ERROR TITLE for There was an error while transferring your call. Please check the number and try again.</extracomment>
        <translation>Fehler beim Weiterleiten des Anrufs</translation>
    </message>
    <message>
        <source>There was an error while transferring your call. Please check the number and try again.</source>
        <extracomment>ERROR DESCRIPTION There was an error while transferring your call. Please check the number and try again.</extracomment>
        <translation>Beim Weiterleiten Ihres Anrufs ist ein Fehler aufgetreten. Prüfen Sie die Nummer, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Video Call Failed</source>
        <extracomment>ERROR TITLE for Unable to start video, please check that other applications are not using the camera. Please also ensure that your web-camera drivers are up to date.</extracomment>
        <translation>Videoanruf fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unable to start video, please check that other applications are not using the camera. Please also ensure that your web-camera drivers are up to date.</source>
        <extracomment>ERROR DESCRIPTION Unable to start video, please check that other applications are not using the camera. Please also ensure that your web-camera drivers are up to date.</extracomment>
        <translation>Das Video kann nicht gestartet werden. Prüfen Sie, ob andere Anwendungen die Kamera verwenden, und ob die Treiber Ihrer Webcam aktuell sind.</translation>
    </message>
    <message>
        <source>Call Failed</source>
        <extracomment>ERROR TITLE for %1 is busy. Please try again later.
----------
ERROR TITLE for Emergency calls are not supported. Please use another phone.</extracomment>
        <translation>Anruf fehlgeschlagen</translation>
    </message>
    <message>
        <source>Emergency calls are not supported. Please use another phone.</source>
        <extracomment>ERROR DESCRIPTION Emergency calls are not supported. Please use another phone.</extracomment>
        <translation>Notrufe werden nicht unterstützt. Verwenden Sie ein anderes Telefon.</translation>
    </message>
    <message>
        <source>%1 is busy. Please try again later.</source>
        <extracomment>ERROR DESCRIPTION %1 is busy. Please try again later.</extracomment>
        <translation>%1 ist besetzt. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Error Joining Room</source>
        <extracomment>ERROR TITLE for %1&apos;s room is not available.</extracomment>
        <translation>Fehler beim Betreten des Raums</translation>
    </message>
    <message>
        <source>%1&apos;s room is not available.</source>
        <extracomment>ERROR DESCRIPTION %1&apos;s room is not available.</extracomment>
        <translation>Der Raum von %1 ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Audio Device Error</source>
        <extracomment>ERROR TITLE for The current output device is not supported. Check your device settings to ensure that the sample rate is no more than 96 kHz or change output device.
----------
ERROR TITLE for Could not detect a working audio device. Please confirm that your audio device is connected and working.</extracomment>
        <translation>Fehler beim Audiogerät</translation>
    </message>
    <message>
        <source>The current output device is not supported. Check your device settings to ensure that the sample rate is no more than 96 kHz or change output device.</source>
        <extracomment>ERROR DESCRIPTION The current output device is not supported. Check your device settings to ensure that the sample rate is no more than 96 kHz or change output device.</extracomment>
        <translation>Das aktuelle Ausgabegerät wird nicht unterstützt. Prüfen Sie in den Geräteeinstellungen, ob die Abtastrate höchstens 96 kHz beträgt, oder wechseln Sie das Ausgabegerät.</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <extracomment>ERROR TITLE for Action failed</extracomment>
        <translation>Aktion fehlgeschlagen</translation>
    </message>
    <message>
        <source>Adding %1 to the conference failed. Try again later or contact your service provider for more information.</source>
        <extracomment>ERROR DESCRIPTION Adding [NAME] to the conference failed. Try again later or contact your service provider for more information.</extracomment>
        <translation>%1 konnte nicht zur Konferenz hinzugefügt werden. Versuchen Sie es später erneut, oder wenden Sie sich für weitere Informationen an Ihren Dienstanbieter.</translation>
    </message>
    <message>
        <source>Call to Phone failed!</source>
        <extracomment>ERROR TITLE for GENERIC ERROR for QVI call</extracomment>
        <translation>Anruf zum Telefon fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Could not detect a working audio device. Please confirm that your audio device is connected and working.</source>
        <extracomment>ERROR DESCRIPTION Could not detect a working audio device. Please confirm that your audio device is connected and working.</extracomment>
        <translation>Es wurde kein funktionierendes Audiogerät gefunden. Prüfen Sie, ob Ihr Audiogerät angeschlossen ist und funktioniert.</translation>
    </message>
    <message>
        <source>Output Device Error</source>
        <extracomment>ERROR TITLE for Could not detect a working output device. Please confirm that your audio device is connected and working.</extracomment>
        <translation>Fehler beim Ausgabegerät</translation>
    </message>
    <message>
        <source>Could not detect a working output device. Please confirm that your audio device is connected and working.</source>
        <extracomment>ERROR DESCRIPTION Could not detect a working output device. Please confirm that your audio device is connected and working.</extracomment>
        <translation>Es wurde kein funktionierendes Ausgabegerät gefunden. Prüfen Sie, ob Ihr Audiogerät angeschlossen ist und funktioniert.</translation>
    </message>
    <message>
        <source>Input Device Error</source>
        <extracomment>ERROR TITLE for Could not detect a working input device. Please confirm that your audio device is connected and working.</extracomment>
        <translation>Fehler beim Eingabegerät</translation>
    </message>
    <message>
        <source>Could not detect a working input device. Please confirm that your audio device is connected and working.</source>
        <extracomment>ERROR DESCRIPTION Could not detect a working input device. Please confirm that your audio device is connected and working.</extracomment>
        <translation>Es wurde kein funktionierendes Eingabegerät gefunden. Prüfen Sie, ob Ihr Audiogerät angeschlossen ist und funktioniert.</translation>
    </message>
    <message>
        <source>Transfer</source>
        <extracomment>The display name a server gives the party of a transferred call.</extracomment>
        <translation>Weiterleitung</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>Utils::WindowManagerChatHelper</name>
    <message>
        <source>Error adding people</source>
        <comment>ERROR TITLE for Unable to add the following people to the session because they have no IM address:
%1</comment>
        <translation>Fehler beim Hinzufügen von Personen</translation>
    </message>
    <message>
        <source>Unable to add the following people to the session because they have no IM address:
%1</source>
        <comment>ERROR DESCRIPTION Unable to add the following people to the session because they have no IM address:
%1</comment>
        <translation>Die folgenden Personen können nicht zur Sitzung hinzugefügt werden, da sie keine IM-Adresse haben:
%1</translation>
    </message>
    <message>
        <source>Error Sending Message</source>
        <comment>ERROR TITLE for Your message could not be sent due to a network issue. Because of this some chat messages might not be visible in the history.</comment>
        <translation>Fehler beim Senden der Nachricht</translation>
    </message>
    <message>
        <source>Your message could not be sent due to a network issue. Because of this some chat messages might not be visible in the history.</source>
        <comment>ERROR DESCRIPTION Your message could not be sent due to a network issue. Because of this some chat messages might not be visible in the history.</comment>
        <translation>Ihre Nachricht konnte wegen eines Netzwerkproblems nicht gesendet werden. Daher sind einige Chatnachrichten im Verlauf möglicherweise nicht sichtbar.</translation>
    </message>
    <message>
        <source>Unable to Join</source>
        <translation>Betreten nicht möglich</translation>
    </message>
    <message>
        <source>It seems the room you have selected has not been configured. We are sorry for the inconvenience.</source>
        <translation>Der ausgewählte Raum ist anscheinend nicht eingerichtet. Wir bitten um Entschuldigung.</translation>
    </message>
    <message>
        <source>Private Room</source>
        <comment>ERROR TITLE for This private room is restricted to members only. Since you are not a member of this room, you are not able to join.</comment>
        <translation>Privater Raum</translation>
    </message>
    <message>
        <source>This private room is restricted to members only. Since you are not a member of this room, you are not able to join.</source>
        <comment>ERROR DESCRIPTION This private room is restricted to members only. Since you are not a member of this room, you are not able to join.</comment>
        <translation>Dieser private Raum ist nur für Mitglieder zugänglich. Da Sie kein Mitglied dieses Raums sind, können Sie ihn nicht betreten.</translation>
    </message>
    <message>
        <source>Error joining room</source>
        <comment>ERROR TITLE for You are banned from the room and cannot join</comment>
        <translation>Fehler beim Betreten des Raums</translation>
    </message>
    <message>
        <source>You are banned from the room and cannot join</source>
        <comment>ERROR DESCRIPTION You are banned from the room and cannot join</comment>
        <translation>Sie wurden aus dem Raum verbannt und können ihn nicht betreten</translation>
    </message>
    <message>
        <source>Error Editing Room</source>
        <comment>ERROR TITLE for You are not the owner of this room. Only the owner can edit the room.</comment>
        <translation>Fehler beim Bearbeiten des Raums</translation>
    </message>
    <message>
        <source>You are not the owner of this room. Only the owner can edit the room.</source>
        <comment>ERROR DESCRIPTION You are not the owner of this room. Only the owner can edit the room.</comment>
        <translation>Sie sind nicht der Besitzer dieses Raums. Nur der Besitzer kann den Raum bearbeiten.</translation>
    </message>
    <message>
        <source>Error Deleting Room</source>
        <comment>ERROR TITLE for You are not the owner of this room. Only the owner can delete the room.</comment>
        <translation>Fehler beim Löschen des Raums</translation>
    </message>
    <message>
        <source>You are not the owner of this room. Only the owner can delete the room.</source>
        <comment>ERROR DESCRIPTION You are not the owner of this room. Only the owner can delete the room.</comment>
        <translation>Sie sind nicht der Besitzer dieses Raums. Nur der Besitzer kann den Raum löschen.</translation>
    </message>
</context>
<context>
    <name>VolumeSlider</name>
    <message>
        <source>Volume (%1)</source>
        <translation>Lautstärke (%1)</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Click to unmute speakers</source>
        <translation>Klicken, um die Stummschaltung der Lautsprecher aufzuheben</translation>
    </message>
    <message>
        <source>Click to mute speakers</source>
        <translation>Klicken, um die Lautsprecher stummzuschalten</translation>
    </message>
</context>
<context>
    <name>WebButtonView</name>
    <message>
        <source>No links</source>
        <translation>Keine Links</translation>
    </message>
</context>
<context>
    <name>Widgets::Conference::XmppPasswordDialog</name>
    <message>
        <source>Group Chat</source>
        <translation>Gruppenchat</translation>
    </message>
    <message>
        <source>A password is required to enter this room</source>
        <comment>ERROR</comment>
        <translation>Für diesen Raum ist ein Kennwort erforderlich</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <comment>ERROR</comment>
        <translation>Falsches Kennwort</translation>
    </message>
</context>
<context>
    <name>Widgets::GroupNameInput</name>
    <message>
        <source>New Group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Gruppe bearbeiten</translation>
    </message>
    <message>
        <source>Enter a group name</source>
        <translation>Gruppennamen eingeben</translation>
    </message>
    <message>
        <source>Edit group name</source>
        <translation>Gruppennamen bearbeiten</translation>
    </message>
</context>
<context>
    <name>XmppDebugConsole</name>
    <message>
        <source>Debug Console</source>
        <translation>Debug-Konsole</translation>
    </message>
    <message>
        <source>Don&apos;t show vcard stanzas</source>
        <translation>vCard-Stanzas ausblenden</translation>
    </message>
    <message>
        <source>Don&apos;t show private storage stanzas</source>
        <translation>Private-Storage-Stanzas ausblenden</translation>
    </message>
    <message>
        <source>Don&apos;t show disco-info stanzas</source>
        <translation>Disco-Info-Stanzas ausblenden</translation>
    </message>
    <message>
        <source>Don&apos;t show pubsub stanzas</source>
        <translation>PubSub-Stanzas ausblenden</translation>
    </message>
    <message>
        <source>Keep window top most</source>
        <translation>Fenster immer im Vordergrund</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>Skript ausführen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Zelcor::Utils::ConferenceRoomHelper</name>
    <message>
        <source>Unknown calendar type %1.</source>
        <translation type="vanished">Unbekannter Kalendertyp %1.</translation>
    </message>
    <message>
        <source>A value may have at most %1 characters.</source>
        <translation type="vanished">Ein Wert darf höchstens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>A value may not hold line breaks or control characters.</source>
        <translation type="vanished">Ein Wert darf keine Zeilenumbrüche oder Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>The passwords cannot be stored: there is no credential store.</source>
        <translation type="vanished">Die Kennwörter können nicht gespeichert werden: Es gibt keinen Anmeldedatenspeicher.</translation>
    </message>
    <message>
        <source>The passwords could not be stored.</source>
        <translation type="vanished">Die Kennwörter konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The configuration could not be saved: %1</source>
        <translation type="vanished">Die Konfiguration konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>credentialsDialog</name>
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
    <name>messageWindowDialog</name>
    <message>
        <source>CheckBox</source>
        <translation>Kontrollkästchen</translation>
    </message>
</context>
<context>
    <name>passwordChange</name>
    <message>
        <source>Current Password</source>
        <translation>Aktuelles Kennwort</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Neues Kennwort</translation>
    </message>
    <message>
        <source>Verify New Password</source>
        <translation>Neues Kennwort bestätigen</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>Kennwort speichern</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>Kennwort vergessen?</translation>
    </message>
</context>
</TS>
