<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AdvancedPreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch on Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the diagnostic log for details on the failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Tray Status Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close to Tray</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigureDnsScreen</name>
    <message>
        <source>Configure DNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the &quot;Install&quot; button to complete the configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The resolver ID seems wrong. Please use the code from the website.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste the Resolver ID that is shown on the website.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Resolver ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Optional Client Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Configured - Open status page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS configuration error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InitializingScreen</name>
    <message>
        <source>Checking DNS configuration...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error was encountered while querying the current DNS configuration state.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogViewerScreen</name>
    <message>
        <source>App Log</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Previous App Log</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DNS Manager Log</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Previous DNS Manager Log</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Log display features and export menu</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Word Wrap</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Errors Only</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Logs...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Loading requested log file...</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Configured - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configured - By User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Configured - unknown state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Configured - A configure error occurred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configured - A restore error occurred</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Managed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Native</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DoH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DoH3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An unexpected server API error occurred. Please see the log for details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The app was unable to extract the DNS manager utility. Please see the log for details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The app could not verify the authenticity of the DNS manager utility. Please report this failure to Brevane support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The app was unable to start the DNS manager utility. Please see the log for details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The app was unable to stop the DNS manager utility. Please see the log for details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrative privileges are required to configure or restore DNS settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected application error occurred. Please see the log for details.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestoreDnsScreen</name>
    <message>
        <source>Restore DNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endpoint configured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Deactivation PIN is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Deactivation PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Brevane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconfigure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configured - Open status page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please update the DNS manager utility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An update to the DNS manager utility (tarvo) is available.  The update will be applied when you restore your DNS and then configure it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A development build of the DNS manager (tarvo) utility is installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This application will not update a dev build of tarvo with its bundled version.  Please manually remove the dev build if you would like the update to occur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore DNS error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New version available. &lt;a href=&quot;updatemsg&quot;&gt;Update&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dev build installed. &lt;a href=&quot;tarvodevbuild&quot;&gt;Update&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VnTextField</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvo::Engine</name>
    <message>
        <source>An unexpected error occurred while checking the DNS configuration state. Please see the log for details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DNS manager utility has unexpectedly stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The native mode DNS profile has been unexpectedly removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User-mode DNS configuration has been removed by the user.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
