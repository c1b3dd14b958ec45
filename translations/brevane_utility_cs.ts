<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>AdvancedPreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>Pokročilé předvolby</translation>
    </message>
    <message>
        <source>Launch on Startup</source>
        <translation>Spouštět po přihlášení</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be enabled</source>
        <translation>Spouštění po přihlášení se nepodařilo zapnout</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be disabled</source>
        <translation>Spouštění po přihlášení se nepodařilo vypnout</translation>
    </message>
    <message>
        <source>Please check the diagnostic log for details on the failure.</source>
        <translation>Podrobnosti o chybě najdete v diagnostickém logu.</translation>
    </message>
    <message>
        <source>Show Tray Status Icon</source>
        <translation>Ikona stavu v oznamovací oblasti</translation>
    </message>
    <message>
        <source>Close to Tray</source>
        <translation>Zavírat do oznamovací oblasti</translation>
    </message>
</context>
<context>
    <name>ConfigureDnsScreen</name>
    <message>
        <source>Configure DNS</source>
        <translation>Konfigurovat DNS</translation>
    </message>
    <message>
        <source>Press the &quot;Install&quot; button to complete the configuration.</source>
        <translation>Konfiguraci dokončíte stisknutím tlačítka „Instalovat“.</translation>
    </message>
    <message>
        <source>The resolver ID seems wrong. Please use the code from the website.</source>
        <translation>ID resolveru se zdá být chybné. Použijte prosím kód z webu.</translation>
    </message>
    <message>
        <source>Paste the Resolver ID that is shown on the website.</source>
        <translation>Vložte ID resolveru, které je zobrazeno na webu.</translation>
    </message>
    <message>
        <source>Enter Resolver ID</source>
        <translation>Zadejte ID resolveru</translation>
    </message>
    <message>
        <source>Enter Optional Client Name</source>
        <translation>Volitelný název klienta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurovat</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>Předvolby a log aplikace</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>Web nápovědy</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>Nenakonfigurováno</translation>
    </message>
    <message>
        <source>Not Configured - Open status page</source>
        <translation>Nenakonfigurováno – otevřít stránku stavu</translation>
    </message>
    <message>
        <source>DNS configuration error</source>
        <translation>Chyba konfigurace DNS</translation>
    </message>
</context>
<context>
    <name>InitializingScreen</name>
    <message>
        <source>Checking DNS configuration...</source>
        <translation>Kontrola konfigurace DNS...</translation>
    </message>
    <message>
        <source>An error was encountered while querying the current DNS configuration state.</source>
        <translation>Při zjišťování aktuálního stavu konfigurace DNS došlo k chybě.</translation>
    </message>
</context>
<context>
    <name>LogViewerScreen</name>
    <message>
        <source>App Log</source>
        <translation>Log aplikace</translation>
    </message>
    <message>
        <source>Previous App Log</source>
        <translation>Předchozí log aplikace</translation>
    </message>
    <message>
        <source>DNS Manager Log</source>
        <translation>Log správce DNS</translation>
    </message>
    <message>
        <source>Previous DNS Manager Log</source>
        <translation>Předchozí log správce DNS</translation>
    </message>
    <message>
        <source>Log display features and export menu</source>
        <translation>Nabídka zobrazení a exportu logu</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Zalamovat řádky</translation>
    </message>
    <message>
        <source>Errors Only</source>
        <translation>Pouze chyby</translation>
    </message>
    <message>
        <source>Export Logs...</source>
        <translation>Exportovat logy...</translation>
    </message>
    <message>
        <source>Loading requested log file...</source>
        <translation>Načítání požadovaného souboru logu...</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Configured - </source>
        <translation>Nakonfigurováno - </translation>
    </message>
    <message>
        <source>Configured - By User</source>
        <translation>Nakonfigurováno - uživatelem</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>Nenakonfigurováno</translation>
    </message>
    <message>
        <source>Not Configured - unknown state</source>
        <translation>Nenakonfigurováno - neznámý stav</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>Zobrazit aplikaci</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Not Configured - A configure error occurred</source>
        <translation>Nenakonfigurováno - při konfiguraci došlo k chybě</translation>
    </message>
    <message>
        <source>Configured - A restore error occurred</source>
        <translation>Nakonfigurováno - při obnovení došlo k chybě</translation>
    </message>
</context>
<context>
    <name>PreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Předvolby</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Režim</translation>
    </message>
    <message>
        <source>Managed</source>
        <translation>Spravovaný</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Nativní</translation>
    </message>
    <message>
        <source>DNS Protocol</source>
        <translation>Protokol DNS</translation>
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
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>View log</source>
        <translation>Zobrazit log</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>Pokročilé předvolby</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An unexpected server API error occurred. Please see the log for details.</source>
        <translation>Došlo k neočekávané chybě rozhraní API serveru. Podrobnosti najdete v logu.</translation>
    </message>
    <message>
        <source>The app was unable to extract the DNS manager utility. Please see the log for details.</source>
        <translation>Aplikaci se nepodařilo extrahovat správce DNS. Podrobnosti najdete v logu.</translation>
    </message>
    <message>
        <source>The app could not verify the authenticity of the DNS manager utility. Please report this failure to Brevane support.</source>
        <translation>Aplikaci se nepodařilo ověřit pravost správce DNS. Nahlaste prosím tuto chybu podpoře Brevane.</translation>
    </message>
    <message>
        <source>The app was unable to start the DNS manager utility. Please see the log for details.</source>
        <translation>Aplikaci se nepodařilo spustit správce DNS. Podrobnosti najdete v logu.</translation>
    </message>
    <message>
        <source>The app was unable to stop the DNS manager utility. Please see the log for details.</source>
        <translation>Aplikaci se nepodařilo zastavit správce DNS. Podrobnosti najdete v logu.</translation>
    </message>
    <message>
        <source>Administrative privileges are required to configure or restore DNS settings.</source>
        <translation>Ke konfiguraci nebo obnovení nastavení DNS jsou vyžadována oprávnění správce.</translation>
    </message>
    <message>
        <source>An unexpected application error occurred. Please see the log for details.</source>
        <translation>Došlo k neočekávané chybě aplikace. Podrobnosti najdete v logu.</translation>
    </message>
</context>
<context>
    <name>RestoreDnsScreen</name>
    <message>
        <source>Restore DNS</source>
        <translation>Obnovit DNS</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Endpoint configured.</source>
        <translation>Koncový bod je nakonfigurován.</translation>
    </message>
    <message>
        <source>This Deactivation PIN is invalid.</source>
        <translation>Tento deaktivační PIN je neplatný.</translation>
    </message>
    <message>
        <source>Enter Deactivation PIN</source>
        <translation>Zadejte deaktivační PIN</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>Zadejte PIN</translation>
    </message>
    <message>
        <source>Disable Brevane</source>
        <translation>Vypnout Brevane</translation>
    </message>
    <message>
        <source>Reconfigure</source>
        <translation>Znovu nakonfigurovat</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>Předvolby a log aplikace</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>Web nápovědy</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Nakonfigurováno</translation>
    </message>
    <message>
        <source>Configured - Open status page</source>
        <translation>Nakonfigurováno – otevřít stránku stavu</translation>
    </message>
    <message>
        <source>Please update the DNS manager utility</source>
        <translation>Aktualizujte prosím správce DNS</translation>
    </message>
    <message>
        <source>An update to the DNS manager utility (tarvo) is available.  The update will be applied when you restore your DNS and then configure it again.</source>
        <translation>Je k dispozici aktualizace správce DNS (tarvo).  Použije se, až obnovíte DNS a poté jej znovu nakonfigurujete.</translation>
    </message>
    <message>
        <source>A development build of the DNS manager (tarvo) utility is installed</source>
        <translation>Je nainstalováno vývojové sestavení správce DNS (tarvo)</translation>
    </message>
    <message>
        <source>This application will not update a dev build of tarvo with its bundled version.  Please manually remove the dev build if you would like the update to occur.</source>
        <translation>Tato aplikace nenahradí vývojové sestavení nástroje tarvo přibalenou verzí.  Pokud chcete aktualizaci provést, odeberte vývojové sestavení ručně.</translation>
    </message>
    <message>
        <source>Restore DNS error</source>
        <translation>Chyba obnovení DNS</translation>
    </message>
    <message>
        <source>New version available. &lt;a href=&quot;updatemsg&quot;&gt;Update&lt;/a&gt;</source>
        <translation>Je k dispozici nová verze. &lt;a href=&quot;updatemsg&quot;&gt;Aktualizovat&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Dev build installed. &lt;a href=&quot;tarvodevbuild&quot;&gt;Update&lt;/a&gt;</source>
        <translation>Je nainstalováno vývojové sestavení. &lt;a href=&quot;tarvodevbuild&quot;&gt;Aktualizovat&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>VnTextField</name>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
</context>
<context>
    <name>tarvo::Engine</name>
    <message>
        <source>An unexpected error occurred while checking the DNS configuration state. Please see the log for details.</source>
        <translation>Při kontrole stavu konfigurace DNS došlo k neočekávané chybě. Podrobnosti najdete v logu.</translation>
    </message>
    <message>
        <source>The DNS manager utility has unexpectedly stopped.</source>
        <translation>Správce DNS se neočekávaně zastavil.</translation>
    </message>
    <message>
        <source>The native mode DNS profile has been unexpectedly removed.</source>
        <translation>Profil DNS nativního režimu byl neočekávaně odebrán.</translation>
    </message>
    <message>
        <source>User-mode DNS configuration has been removed by the user.</source>
        <translation>Konfigurace DNS v uživatelském režimu byla odebrána uživatelem.</translation>
    </message>
</context>
</TS>
