<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>MainWindow</name>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>アプリケーションを終了します</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>アプリケーションのバージョン情報を表示します</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>アプリケーションのヘルプを表示します</translation>
    </message>
    <message>
        <source>Auto Record</source>
        <translation>自動録音</translation>
    </message>
    <message>
        <source>Auto Record all songs</source>
        <translation>すべての曲を自動的に録音します</translation>
    </message>
    <message>
        <source>Play/Stop</source>
        <translation>再生/停止</translation>
    </message>
    <message>
        <source>Save Current song</source>
        <translation>現在の曲を保存</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you close Tunecatch, it will stop recording.
All unfinished recordings will be interrupted.
Are you sure you want to exit?</source>
        <translation>Tunecatch を終了すると、録音が停止します。
完了していない録音はすべて中断されます。
本当に終了しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>This station is temporarily unavailable!</source>
        <translation>この放送局は一時的に利用できません！</translation>
    </message>
    <message>
        <source>Resolving</source>
        <translation>名前を解決しています</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続しています...</translation>
    </message>
    <message>
        <source>Can&apos;t resolve</source>
        <translation>名前を解決できません</translation>
    </message>
    <message>
        <source>Can&apos;t connect</source>
        <translation>接続できません</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続しました</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>再生中</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止しました</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Load album art</source>
        <translation>アルバムアートを読み込む</translation>
    </message>
    <message>
        <source>Music Folder</source>
        <translation>音楽フォルダー</translation>
    </message>
    <message>
        <source>Don&apos;t save songs less than (sec)</source>
        <translation>これより短い曲は保存しない (秒)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
</context>
</TS>
