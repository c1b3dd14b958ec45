<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AdvancedPreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Launch on Startup</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be enabled</source>
        <translation>Der Start beim Anmelden konnte nicht aktiviert werden</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be disabled</source>
        <translation>Der Start beim Anmelden konnte nicht deaktiviert werden</translation>
    </message>
    <message>
        <source>Please check the diagnostic log for details on the failure.</source>
        <translation>Details zum Fehler finden Sie im Diagnose-Log.</translation>
    </message>
    <message>
        <source>Show Tray Status Icon</source>
        <translation>Statussymbol im Infobereich</translation>
    </message>
    <message>
        <source>Close to Tray</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
</context>
<context>
    <name>ConfigureDnsScreen</name>
    <message>
        <source>Configure DNS</source>
        <translation>DNS konfigurieren</translation>
    </message>
    <message>
        <source>Press the &quot;Install&quot; button to complete the configuration.</source>
        <translation>Klicken Sie auf „Installieren“, um die Konfiguration abzuschließen.</translation>
    </message>
    <message>
        <source>The resolver ID seems wrong. Please use the code from the website.</source>
        <translation>Die Resolver-ID scheint falsch zu sein. Bitte verwenden Sie den Code von der Website.</translation>
    </message>
    <message>
        <source>Paste the Resolver ID that is shown on the website.</source>
        <translation>Fügen Sie die Resolver-ID ein, die auf der Website angezeigt wird.</translation>
    </message>
    <message>
        <source>Enter Resolver ID</source>
        <translation>Resolver-ID eingeben</translation>
    </message>
    <message>
        <source>Enter Optional Client Name</source>
        <translation>Optionalen Client-Namen eingeben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>Einstellungen &amp; App-Log</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>Hilfe-Website</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>Nicht konfiguriert</translation>
    </message>
    <message>
        <source>Not Configured - Open status page</source>
        <translation>Nicht konfiguriert – Statusseite öffnen</translation>
    </message>
    <message>
        <source>DNS configuration error</source>
        <translation>DNS-Konfigurationsfehler</translation>
    </message>
</context>
<context>
    <name>InitializingScreen</name>
    <message>
        <source>Checking DNS configuration...</source>
        <translation>DNS-Konfiguration wird geprüft...</translation>
    </message>
    <message>
        <source>An error was encountered while querying the current DNS configuration state.</source>
        <translation>Beim Abfragen des aktuellen DNS-Konfigurationsstatus ist ein Fehler aufgetreten.</translation>
    </message>
</context>
<context>
    <name>LogViewerScreen</name>
    <message>
        <source>App Log</source>
        <translation>App-Log</translation>
    </message>
    <message>
        <source>Previous App Log</source>
        <translation>Vorheriges App-Log</translation>
    </message>
    <message>
        <source>DNS Manager Log</source>
        <translation>DNS-Manager-Log</translation>
    </message>
    <message>
        <source>Previous DNS Manager Log</source>
        <translation>Vorheriges DNS-Manager-Log</translation>
    </message>
    <message>
        <source>Log display features and export menu</source>
        <translation>Menü für Log-Anzeige und Export</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Zeilenumbruch</translation>
    </message>
    <message>
        <source>Errors Only</source>
        <translation>Nur Fehler</translation>
    </message>
    <message>
        <source>Export Logs...</source>
        <translation>Logs exportieren...</translation>
    </message>
    <message>
        <source>Loading requested log file...</source>
        <translation>Angeforderte Logdatei wird geladen...</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Configured - </source>
        <translation>Konfiguriert - </translation>
    </message>
    <message>
        <source>Configured - By User</source>
        <translation>Konfiguriert - durch Benutzer</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>Nicht konfiguriert</translation>
    </message>
    <message>
        <source>Not Configured - unknown state</source>
        <translation>Nicht konfiguriert - Status unbekannt</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>App anzeigen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Not Configured - A configure error occurred</source>
        <translation>Nicht konfiguriert - Bei der Konfiguration ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>Configured - A restore error occurred</source>
        <translation>Konfiguriert - Bei der Wiederherstellung ist ein Fehler aufgetreten</translation>
    </message>
</context>
<context>
    <name>PreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Managed</source>
        <translation>Verwaltet</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Nativ</translation>
    </message>
    <message>
        <source>DNS Protocol</source>
        <translation>DNS-Protokoll</translation>
    </message>
    <message>
        <source>DoH</source>
        <translation>DoH</translation>
    </message>
    <message>
        <source>DoH3</source>
        <translation>DoH3</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>View log</source>
        <translation>Log anzeigen</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An unexpected server API error occurred. Please see the log for details.</source>
        <translation>Ein unerwarteter Fehler der Server-API ist aufgetreten. Details finden Sie im Log.</translation>
    </message>
    <message>
        <source>The app was unable to extract the DNS manager utility. Please see the log for details.</source>
        <translation>Die App konnte den DNS-Manager nicht entpacken. Details finden Sie im Log.</translation>
    </message>
    <message>
        <source>The app could not verify the authenticity of the DNS manager utility. Please report this failure to Brevane support.</source>
        <translation>Die App konnte die Echtheit des DNS-Managers nicht überprüfen. Bitte melden Sie diesen Fehler dem Brevane-Support.</translation>
    </message>
    <message>
        <source>The app was unable to start the DNS manager utility. Please see the log for details.</source>
        <translation>Die App konnte den DNS-Manager nicht starten. Details finden Sie im Log.</translation>
    </message>
    <message>
        <source>The app was unable to stop the DNS manager utility. Please see the log for details.</source>
        <translation>Die App konnte den DNS-Manager nicht beenden. Details finden Sie im Log.</translation>
    </message>
    <message>
        <source>Administrative privileges are required to configure or restore DNS settings.</source>
        <translation>Zum Konfigurieren oder Wiederherstellen der DNS-Einstellungen sind Administratorrechte erforderlich.</translation>
    </message>
    <message>
        <source>An unexpected application error occurred. Please see the log for details.</source>
        <translation>Ein unerwarteter Anwendungsfehler ist aufgetreten. Details finden Sie im Log.</translation>
    </message>
</context>
<context>
    <name>RestoreDnsScreen</name>
    <message>
        <source>Restore DNS</source>
        <translation>DNS wiederherstellen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Endpoint configured.</source>
        <translation>Endpunkt konfiguriert.</translation>
    </message>
    <message>
        <source>This Deactivation PIN is invalid.</source>
        <translation>Diese Deaktivierungs-PIN ist ungültig.</translation>
    </message>
    <message>
        <source>Enter Deactivation PIN</source>
        <translation>Deaktivierungs-PIN eingeben</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>PIN eingeben</translation>
    </message>
    <message>
        <source>Disable Brevane</source>
        <translation>Brevane deaktivieren</translation>
    </message>
    <message>
        <source>Reconfigure</source>
        <translation>Neu konfigurieren</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>Einstellungen &amp; App-Log</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>Hilfe-Website</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Konfiguriert</translation>
    </message>
    <message>
        <source>Configured - Open status page</source>
        <translation>Konfiguriert – Statusseite öffnen</translation>
    </message>
    <message>
        <source>Please update the DNS manager utility</source>
        <translation>Bitte aktualisieren Sie den DNS-Manager</translation>
    </message>
    <message>
        <source>An update to the DNS manager utility (tarvo) is available.  The update will be applied when you restore your DNS and then configure it again.</source>
        <translation>Für den DNS-Manager (tarvo) ist ein Update verfügbar.  Es wird angewendet, wenn Sie Ihr DNS wiederherstellen und danach erneut konfigurieren.</translation>
    </message>
    <message>
        <source>A development build of the DNS manager (tarvo) utility is installed</source>
        <translation>Eine Entwicklungsversion des DNS-Managers (tarvo) ist installiert</translation>
    </message>
    <message>
        <source>This application will not update a dev build of tarvo with its bundled version.  Please manually remove the dev build if you would like the update to occur.</source>
        <translation>Diese Anwendung ersetzt eine Entwicklungsversion von tarvo nicht durch die mitgelieferte Version.  Entfernen Sie die Entwicklungsversion bitte manuell, wenn das Update erfolgen soll.</translation>
    </message>
    <message>
        <source>Restore DNS error</source>
        <translation>Fehler beim Wiederherstellen des DNS</translation>
    </message>
    <message>
        <source>New version available. &lt;a href=&quot;updatemsg&quot;&gt;Update&lt;/a&gt;</source>
        <translation>Neue Version verfügbar. &lt;a href=&quot;updatemsg&quot;&gt;Aktualisieren&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Dev build installed. &lt;a href=&quot;tarvodevbuild&quot;&gt;Update&lt;/a&gt;</source>
        <translation>Entwicklungsversion installiert. &lt;a href=&quot;tarvodevbuild&quot;&gt;Aktualisieren&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>VnTextField</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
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
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>tarvo::Engine</name>
    <message>
        <source>An unexpected error occurred while checking the DNS configuration state. Please see the log for details.</source>
        <translation>Beim Prüfen des DNS-Konfigurationsstatus ist ein unerwarteter Fehler aufgetreten. Details finden Sie im Log.</translation>
    </message>
    <message>
        <source>The DNS manager utility has unexpectedly stopped.</source>
        <translation>Der DNS-Manager wurde unerwartet beendet.</translation>
    </message>
    <message>
        <source>The native mode DNS profile has been unexpectedly removed.</source>
        <translation>Das DNS-Profil des nativen Modus wurde unerwartet entfernt.</translation>
    </message>
    <message>
        <source>User-mode DNS configuration has been removed by the user.</source>
        <translation>Die DNS-Konfiguration im Benutzermodus wurde vom Benutzer entfernt.</translation>
    </message>
</context>
</TS>
