<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>InitializingScreen</name>
    <message>
        <source>Checking DNS configuration...</source>
        <translation>DNS 構成を確認しています...</translation>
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
