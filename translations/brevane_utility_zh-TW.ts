<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>AdvancedPreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>進階喜好設定</translation>
    </message>
    <message>
        <source>Launch on Startup</source>
        <translation>登入時啟動</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be enabled</source>
        <translation>無法啟用登入時啟動功能</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be disabled</source>
        <translation>無法停用登入時啟動功能</translation>
    </message>
    <message>
        <source>Please check the diagnostic log for details on the failure.</source>
        <translation>請查看診斷記錄檔以了解失敗的詳細資訊。</translation>
    </message>
    <message>
        <source>Show Tray Status Icon</source>
        <translation>顯示系統匣狀態圖示</translation>
    </message>
    <message>
        <source>Close to Tray</source>
        <translation>關閉至系統匣</translation>
    </message>
</context>
<context>
    <name>ConfigureDnsScreen</name>
    <message>
        <source>Configure DNS</source>
        <translation>設定 DNS</translation>
    </message>
    <message>
        <source>Press the &quot;Install&quot; button to complete the configuration.</source>
        <translation>請按「安裝」按鈕以完成設定。</translation>
    </message>
    <message>
        <source>The resolver ID seems wrong. Please use the code from the website.</source>
        <translation>解析器 ID 似乎不正確。請使用網站上的代碼。</translation>
    </message>
    <message>
        <source>Paste the Resolver ID that is shown on the website.</source>
        <translation>貼上網站上顯示的解析器 ID。</translation>
    </message>
    <message>
        <source>Enter Resolver ID</source>
        <translation>輸入解析器 ID</translation>
    </message>
    <message>
        <source>Enter Optional Client Name</source>
        <translation>輸入用戶端名稱（選用）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>喜好設定與應用程式記錄</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>說明網站</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Not Configured - Open status page</source>
        <translation>未設定 - 開啟狀態頁面</translation>
    </message>
    <message>
        <source>DNS configuration error</source>
        <translation>DNS 設定錯誤</translation>
    </message>
</context>
<context>
    <name>InitializingScreen</name>
    <message>
        <source>Checking DNS configuration...</source>
        <translation>正在檢查 DNS 設定...</translation>
    </message>
    <message>
        <source>An error was encountered while querying the current DNS configuration state.</source>
        <translation>查詢目前的 DNS 設定狀態時發生錯誤。</translation>
    </message>
</context>
<context>
    <name>LogViewerScreen</name>
    <message>
        <source>App Log</source>
        <translation>應用程式記錄</translation>
    </message>
    <message>
        <source>Previous App Log</source>
        <translation>上一個應用程式記錄</translation>
    </message>
    <message>
        <source>DNS Manager Log</source>
        <translation>DNS 管理員記錄</translation>
    </message>
    <message>
        <source>Previous DNS Manager Log</source>
        <translation>上一個 DNS 管理員記錄</translation>
    </message>
    <message>
        <source>Log display features and export menu</source>
        <translation>記錄顯示與匯出選單</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>自動換行</translation>
    </message>
    <message>
        <source>Errors Only</source>
        <translation>僅限錯誤</translation>
    </message>
    <message>
        <source>Export Logs...</source>
        <translation>匯出記錄...</translation>
    </message>
    <message>
        <source>Loading requested log file...</source>
        <translation>正在載入要求的記錄檔...</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Configured - </source>
        <translation>已設定 - </translation>
    </message>
    <message>
        <source>Configured - By User</source>
        <translation>已設定 - 由使用者設定</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Not Configured - unknown state</source>
        <translation>未設定 - 狀態不明</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>顯示應用程式</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Not Configured - A configure error occurred</source>
        <translation>未設定 - 發生設定錯誤</translation>
    </message>
    <message>
        <source>Configured - A restore error occurred</source>
        <translation>已設定 - 發生還原錯誤</translation>
    </message>
</context>
<context>
    <name>PreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>喜好設定</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Managed</source>
        <translation>受管理</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>原生</translation>
    </message>
    <message>
        <source>DNS Protocol</source>
        <translation>DNS 通訊協定</translation>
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
        <translation>語言</translation>
    </message>
    <message>
        <source>View log</source>
        <translation>檢視記錄</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>進階喜好設定</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An unexpected server API error occurred. Please see the log for details.</source>
        <translation>發生未預期的伺服器 API 錯誤。如需詳細資訊，請參閱記錄檔。</translation>
    </message>
    <message>
        <source>The app was unable to extract the DNS manager utility. Please see the log for details.</source>
        <translation>應用程式無法擷取 DNS 管理員公用程式。如需詳細資訊，請參閱記錄檔。</translation>
    </message>
    <message>
        <source>The app could not verify the authenticity of the DNS manager utility. Please report this failure to Brevane support.</source>
        <translation>應用程式無法驗證 DNS 管理員公用程式的真實性。請將此錯誤回報給 Brevane 支援團隊。</translation>
    </message>
    <message>
        <source>The app was unable to start the DNS manager utility. Please see the log for details.</source>
        <translation>應用程式無法啟動 DNS 管理員公用程式。如需詳細資訊，請參閱記錄檔。</translation>
    </message>
    <message>
        <source>The app was unable to stop the DNS manager utility. Please see the log for details.</source>
        <translation>應用程式無法停止 DNS 管理員公用程式。如需詳細資訊，請參閱記錄檔。</translation>
    </message>
    <message>
        <source>Administrative privileges are required to configure or restore DNS settings.</source>
        <translation>設定或還原 DNS 設定需要系統管理員權限。</translation>
    </message>
    <message>
        <source>An unexpected application error occurred. Please see the log for details.</source>
        <translation>發生未預期的應用程式錯誤。如需詳細資訊，請參閱記錄檔。</translation>
    </message>
</context>
<context>
    <name>RestoreDnsScreen</name>
    <message>
        <source>Restore DNS</source>
        <translation>還原 DNS</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Endpoint configured.</source>
        <translation>端點已設定。</translation>
    </message>
    <message>
        <source>This Deactivation PIN is invalid.</source>
        <translation>此停用 PIN 無效。</translation>
    </message>
    <message>
        <source>Enter Deactivation PIN</source>
        <translation>輸入停用 PIN</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>輸入 PIN</translation>
    </message>
    <message>
        <source>Disable Brevane</source>
        <translation>停用 Brevane</translation>
    </message>
    <message>
        <source>Reconfigure</source>
        <translation>重新設定</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>喜好設定與應用程式記錄</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>說明網站</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>已設定</translation>
    </message>
    <message>
        <source>Configured - Open status page</source>
        <translation>已設定 - 開啟狀態頁面</translation>
    </message>
    <message>
        <source>Please update the DNS manager utility</source>
        <translation>請更新 DNS 管理員公用程式</translation>
    </message>
    <message>
        <source>An update to the DNS manager utility (tarvo) is available.  The update will be applied when you restore your DNS and then configure it again.</source>
        <translation>DNS 管理員公用程式 (tarvo) 有可用的更新。  當您還原 DNS 並重新設定時，就會套用更新。</translation>
    </message>
    <message>
        <source>A development build of the DNS manager (tarvo) utility is installed</source>
        <translation>已安裝 DNS 管理員 (tarvo) 公用程式的開發版本</translation>
    </message>
    <message>
        <source>This application will not update a dev build of tarvo with its bundled version.  Please manually remove the dev build if you would like the update to occur.</source>
        <translation>此應用程式不會以內附的版本更新 tarvo 的開發版本。  若要進行更新，請手動移除開發版本。</translation>
    </message>
    <message>
        <source>Restore DNS error</source>
        <translation>還原 DNS 時發生錯誤</translation>
    </message>
    <message>
        <source>New version available. &lt;a href=&quot;updatemsg&quot;&gt;Update&lt;/a&gt;</source>
        <translation>有新版本可用。&lt;a href=&quot;updatemsg&quot;&gt;更新&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Dev build installed. &lt;a href=&quot;tarvodevbuild&quot;&gt;Update&lt;/a&gt;</source>
        <translation>已安裝開發版本。&lt;a href=&quot;tarvodevbuild&quot;&gt;更新&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>VnTextField</name>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
</context>
<context>
    <name>tarvo::Engine</name>
    <message>
        <source>An unexpected error occurred while checking the DNS configuration state. Please see the log for details.</source>
        <translation>檢查 DNS 設定狀態時發生未預期的錯誤。如需詳細資訊，請參閱記錄檔。</translation>
    </message>
    <message>
        <source>The DNS manager utility has unexpectedly stopped.</source>
        <translation>DNS 管理員公用程式意外停止。</translation>
    </message>
    <message>
        <source>The native mode DNS profile has been unexpectedly removed.</source>
        <translation>原生模式 DNS 設定檔已意外移除。</translation>
    </message>
    <message>
        <source>User-mode DNS configuration has been removed by the user.</source>
        <translation>使用者模式 DNS 設定已由使用者移除。</translation>
    </message>
</context>
</TS>
