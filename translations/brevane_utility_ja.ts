<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AdvancedPreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Launch on Startup</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be enabled</source>
        <translation>ログイン時に起動する機能を有効にできませんでした</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be disabled</source>
        <translation>ログイン時に起動する機能を無効にできませんでした</translation>
    </message>
    <message>
        <source>Please check the diagnostic log for details on the failure.</source>
        <translation>失敗の詳細については診断ログを確認してください。</translation>
    </message>
    <message>
        <source>Show Tray Status Icon</source>
        <translation>トレイに状態アイコンを表示</translation>
    </message>
    <message>
        <source>Close to Tray</source>
        <translation>トレイに閉じる</translation>
    </message>
</context>
<context>
    <name>ConfigureDnsScreen</name>
    <message>
        <source>Configure DNS</source>
        <translation>DNS の構成</translation>
    </message>
    <message>
        <source>Press the &quot;Install&quot; button to complete the configuration.</source>
        <translation>構成を完了するには [インストール] ボタンを押してください。</translation>
    </message>
    <message>
        <source>The resolver ID seems wrong. Please use the code from the website.</source>
        <translation>リゾルバー ID が正しくないようです。Web サイトのコードを使用してください。</translation>
    </message>
    <message>
        <source>Paste the Resolver ID that is shown on the website.</source>
        <translation>Web サイトに表示されているリゾルバー ID を貼り付けてください。</translation>
    </message>
    <message>
        <source>Enter Resolver ID</source>
        <translation>リゾルバー ID を入力</translation>
    </message>
    <message>
        <source>Enter Optional Client Name</source>
        <translation>クライアント名を入力 (省略可)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>構成</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>設定とアプリのログ</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>ヘルプ Web サイト</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>未構成</translation>
    </message>
    <message>
        <source>Not Configured - Open status page</source>
        <translation>未構成 - ステータス ページを開く</translation>
    </message>
    <message>
        <source>DNS configuration error</source>
        <translation>DNS 構成エラー</translation>
    </message>
</context>
<context>
    <name>InitializingScreen</name>
    <message>
        <source>Checking DNS configuration...</source>
        <translation>DNS 構成を確認しています...</translation>
    </message>
    <message>
        <source>An error was encountered while querying the current DNS configuration state.</source>
        <translation>現在の DNS 構成の状態を照会中にエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>LogViewerScreen</name>
    <message>
        <source>App Log</source>
        <translation>アプリのログ</translation>
    </message>
    <message>
        <source>Previous App Log</source>
        <translation>以前のアプリのログ</translation>
    </message>
    <message>
        <source>DNS Manager Log</source>
        <translation>DNS マネージャーのログ</translation>
    </message>
    <message>
        <source>Previous DNS Manager Log</source>
        <translation>以前の DNS マネージャーのログ</translation>
    </message>
    <message>
        <source>Log display features and export menu</source>
        <translation>ログの表示とエクスポートのメニュー</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>折り返し</translation>
    </message>
    <message>
        <source>Errors Only</source>
        <translation>エラーのみ</translation>
    </message>
    <message>
        <source>Export Logs...</source>
        <translation>ログをエクスポート...</translation>
    </message>
    <message>
        <source>Loading requested log file...</source>
        <translation>要求されたログ ファイルを読み込んでいます...</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Configured - </source>
        <translation>構成済み - </translation>
    </message>
    <message>
        <source>Configured - By User</source>
        <translation>構成済み - ユーザーによる構成</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>未構成</translation>
    </message>
    <message>
        <source>Not Configured - unknown state</source>
        <translation>未構成 - 状態不明</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>アプリを表示</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Not Configured - A configure error occurred</source>
        <translation>未構成 - 構成エラーが発生しました</translation>
    </message>
    <message>
        <source>Configured - A restore error occurred</source>
        <translation>構成済み - 復元エラーが発生しました</translation>
    </message>
</context>
<context>
    <name>PreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Managed</source>
        <translation>マネージド</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>ネイティブ</translation>
    </message>
    <message>
        <source>DNS Protocol</source>
        <translation>DNS プロトコル</translation>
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
        <translation>言語</translation>
    </message>
    <message>
        <source>View log</source>
        <translation>ログを表示</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>詳細設定</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An unexpected server API error occurred. Please see the log for details.</source>
        <translation>予期しないサーバー API エラーが発生しました。詳細はログを参照してください。</translation>
    </message>
    <message>
        <source>The app was unable to extract the DNS manager utility. Please see the log for details.</source>
        <translation>アプリは DNS マネージャー ユーティリティを展開できませんでした。詳細はログを参照してください。</translation>
    </message>
    <message>
        <source>The app could not verify the authenticity of the DNS manager utility. Please report this failure to Brevane support.</source>
        <translation>アプリは DNS マネージャー ユーティリティの信頼性を確認できませんでした。この問題を Brevane サポートに報告してください。</translation>
    </message>
    <message>
        <source>The app was unable to start the DNS manager utility. Please see the log for details.</source>
        <translation>アプリは DNS マネージャー ユーティリティを起動できませんでした。詳細はログを参照してください。</translation>
    </message>
    <message>
        <source>The app was unable to stop the DNS manager utility. Please see the log for details.</source>
        <translation>アプリは DNS マネージャー ユーティリティを停止できませんでした。詳細はログを参照してください。</translation>
    </message>
    <message>
        <source>Administrative privileges are required to configure or restore DNS settings.</source>
        <translation>DNS 設定を構成または復元するには管理者権限が必要です。</translation>
    </message>
    <message>
        <source>An unexpected application error occurred. Please see the log for details.</source>
        <translation>予期しないアプリケーション エラーが発生しました。詳細はログを参照してください。</translation>
    </message>
</context>
<context>
    <name>RestoreDnsScreen</name>
    <message>
        <source>Restore DNS</source>
        <translation>DNS の復元</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Endpoint configured.</source>
        <translation>エンドポイントが構成されました。</translation>
    </message>
    <message>
        <source>This Deactivation PIN is invalid.</source>
        <translation>無効化 PIN が正しくありません。</translation>
    </message>
    <message>
        <source>Enter Deactivation PIN</source>
        <translation>無効化 PIN を入力してください</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>PIN を入力</translation>
    </message>
    <message>
        <source>Disable Brevane</source>
        <translation>Brevane を無効にする</translation>
    </message>
    <message>
        <source>Reconfigure</source>
        <translation>再構成</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>設定とアプリのログ</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>ヘルプ Web サイト</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>構成済み</translation>
    </message>
    <message>
        <source>Configured - Open status page</source>
        <translation>構成済み - ステータス ページを開く</translation>
    </message>
    <message>
        <source>Please update the DNS manager utility</source>
        <translation>DNS マネージャー ユーティリティを更新してください</translation>
    </message>
    <message>
        <source>An update to the DNS manager utility (tarvo) is available.  The update will be applied when you restore your DNS and then configure it again.</source>
        <translation>DNS マネージャー ユーティリティ (tarvo) の更新があります。  更新は、DNS を復元してから再度構成したときに適用されます。</translation>
    </message>
    <message>
        <source>A development build of the DNS manager (tarvo) utility is installed</source>
        <translation>DNS マネージャー (tarvo) ユーティリティの開発ビルドがインストールされています</translation>
    </message>
    <message>
        <source>This application will not update a dev build of tarvo with its bundled version.  Please manually remove the dev build if you would like the update to occur.</source>
        <translation>このアプリケーションは、tarvo の開発ビルドを同梱のバージョンで更新しません。  更新を行う場合は、開発ビルドを手動で削除してください。</translation>
    </message>
    <message>
        <source>Restore DNS error</source>
        <translation>DNS の復元エラー</translation>
    </message>
    <message>
        <source>New version available. &lt;a href=&quot;updatemsg&quot;&gt;Update&lt;/a&gt;</source>
        <translation>新しいバージョンがあります。&lt;a href=&quot;updatemsg&quot;&gt;更新&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Dev build installed. &lt;a href=&quot;tarvodevbuild&quot;&gt;Update&lt;/a&gt;</source>
        <translation>開発ビルドがインストールされています。&lt;a href=&quot;tarvodevbuild&quot;&gt;更新&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>VnTextField</name>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>tarvo::Engine</name>
    <message>
        <source>An unexpected error occurred while checking the DNS configuration state. Please see the log for details.</source>
        <translation>DNS 構成の状態を確認中に予期しないエラーが発生しました。詳細はログを参照してください。</translation>
    </message>
    <message>
        <source>The DNS manager utility has unexpectedly stopped.</source>
        <translation>DNS マネージャー ユーティリティが予期せず停止しました。</translation>
    </message>
    <message>
        <source>The native mode DNS profile has been unexpectedly removed.</source>
        <translation>ネイティブ モードの DNS プロファイルが予期せず削除されました。</translation>
    </message>
    <message>
        <source>User-mode DNS configuration has been removed by the user.</source>
        <translation>ユーザー モードの DNS 構成がユーザーによって削除されました。</translation>
    </message>
</context>
</TS>
