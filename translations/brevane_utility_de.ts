<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>An unexpected server API error occurred. Please see the log for details.</source>
        <translation>Ein unerwarteter Fehler der Server-API ist aufgetreten. Details finden Sie im Protokoll.</translation>
    </message>
    <message>
        <source>The app was unable to extract the DNS manager utility. Please see the log for details.</source>
        <translation>Die App konnte das DNS-Verwaltungsprogramm nicht entpacken. Details finden Sie im Protokoll.</translation>
    </message>
    <message>
        <source>The app could not verify the authenticity of the DNS manager utility. Please report this failure to Brevane support.</source>
        <translation>Die App konnte die Echtheit des DNS-Verwaltungsprogramms nicht überprüfen. Bitte melden Sie diesen Fehler dem Brevane-Support.</translation>
    </message>
    <message>
        <source>The app was unable to start the DNS manager utility. Please see the log for details.</source>
        <translation>Die App konnte das DNS-Verwaltungsprogramm nicht starten. Details finden Sie im Protokoll.</translation>
    </message>
    <message>
        <source>The app was unable to stop the DNS manager utility. Please see the log for details.</source>
        <translation>Die App konnte das DNS-Verwaltungsprogramm nicht beenden. Details finden Sie im Protokoll.</translation>
    </message>
    <message>
        <source>Administrative privileges are required to configure or restore DNS settings.</source>
        <translation>Zum Konfigurieren oder Wiederherstellen der DNS-Einstellungen sind Administratorrechte erforderlich.</translation>
    </message>
    <message>
        <source>An unexpected application error occurred. Please see the log for details.</source>
        <translation>Ein unerwarteter Anwendungsfehler ist aufgetreten. Details finden Sie im Protokoll.</translation>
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
        <translation>Beim Prüfen des DNS-Konfigurationsstatus ist ein unerwarteter Fehler aufgetreten. Details finden Sie im Protokoll.</translation>
    </message>
    <message>
        <source>The DNS manager utility has unexpectedly stopped.</source>
        <translation>Das DNS-Verwaltungsprogramm wurde unerwartet beendet.</translation>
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
