<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>HlsStream</name>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="286"/>
        <source>The HLS station&apos;s playlist was reloaded %1 times in a row without pause and brought no new audio; the station was stopped.</source>
        <translation>HLS 局のプレイリストが間を置かずに %1 回続けて読み直され、新しい音声がありませんでした。局を停止しました。</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="390"/>
        <source>The HLS playlist names itself as one of its variants.</source>
        <translation>HLS プレイリストが自分自身をバリアントの一つとして挙げています。</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="394"/>
        <source>The HLS master playlist names another master playlist; only one level of master playlists is played.</source>
        <translation>HLS マスタープレイリストが別のマスタープレイリストを挙げています。再生するのはマスタープレイリスト 1 段までです。</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="660"/>
        <location filename="../../stream/hlsstream.cpp" line="716"/>
        <source>The HLS station could not be opened: %1</source>
        <translation>HLS 放送局を開けませんでした: %1</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="705"/>
        <source>The HLS playlist names an address that is neither http nor https: %1</source>
        <translation>HLS プレイリストに http でも https でもないアドレスがあります: %1</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="711"/>
        <source>The HLS station did not answer for %1 seconds.</source>
        <translation>HLS 放送局から %1 秒間応答がありませんでした。</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="746"/>
        <source>The HLS station sends no AAC audio.</source>
        <translation>この HLS 放送局は AAC 音声を送信していません。</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="795"/>
        <source>The HLS station&apos;s playlist brought no new audio for %1 seconds.</source>
        <translation>HLS 局のプレイリストに %1 秒間新しい音声がありませんでした。</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="801"/>
        <source>The HLS station sent no audio for %1 seconds.</source>
        <translation>HLS 放送局から %1 秒間音声が届きませんでした。</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="804"/>
        <source>The HLS station ended its stream.</source>
        <translation>HLS 放送局がストリームを終了しました。</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="808"/>
        <source>The HLS stream broke off: %1</source>
        <translation>HLS ストリームが途切れました: %1</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="888"/>
        <source>Only http and https addresses can be played as HLS: %1</source>
        <translation>HLS として再生できるのは http と https のアドレスだけです: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="132"/>
        <source>Title encoding</source>
        <translation>タイトルの文字コード</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="145"/>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="158"/>
        <source>The title encoding could not be kept: %1</source>
        <translation>タイトルの文字コードを保存できませんでした: %1</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="165"/>
        <source>Unfinished songs from an earlier run: %1, kept as &quot;NAME.incomplete&quot; files in %2</source>
        <translation>前回の実行で書き終わらなかった曲: %1 件。%2 に「NAME.incomplete」ファイルとして残しました</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="197"/>
        <source>Reconnecting...</source>
        <translation>再接続中...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="273"/>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="275"/>
        <source>Exit the application</source>
        <translation>アプリケーションを終了します</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="278"/>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="279"/>
        <source>Show the application&apos;s About box</source>
        <translation>アプリケーションのバージョン情報を表示します</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="282"/>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="283"/>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="286"/>
        <location filename="../../app/mainwindow.cpp" line="329"/>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="288"/>
        <source>Show the application&apos;s Help</source>
        <translation>アプリケーションのヘルプを表示します</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="291"/>
        <source>Auto Record</source>
        <translation>自動録音</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="292"/>
        <source>Auto Record all songs</source>
        <translation>すべての曲を自動的に録音します</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="296"/>
        <location filename="../../app/mainwindow.cpp" line="297"/>
        <source>Play/Stop</source>
        <translation>再生/停止</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="302"/>
        <location filename="../../app/mainwindow.cpp" line="303"/>
        <location filename="../../app/mainwindow.cpp" line="304"/>
        <source>Save Current song</source>
        <translation>現在の曲を保存</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="308"/>
        <location filename="../../app/mainwindow.cpp" line="309"/>
        <source>Update station list...</source>
        <translation>局リストを更新...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="315"/>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="318"/>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="336"/>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="341"/>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="352"/>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="366"/>
        <source>If you close Tunecatch, it will stop recording.
All unfinished recordings will be interrupted.
Are you sure you want to exit?</source>
        <translation>Tunecatch を終了すると、録音が停止します。
完了していない録音はすべて中断されます。
本当に終了しますか？</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="372"/>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="373"/>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="114"/>
        <source>This station is temporarily unavailable!</source>
        <translation>この放送局は一時的に利用できません！</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="74"/>
        <source>Resolving</source>
        <translation>名前を解決しています</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="77"/>
        <source>Connecting...</source>
        <translation>接続しています...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="80"/>
        <source>Can&apos;t resolve</source>
        <translation>名前を解決できません</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="83"/>
        <source>Can&apos;t connect</source>
        <translation>接続できません</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="86"/>
        <source>Connected</source>
        <translation>接続しました</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="89"/>
        <source>Playing</source>
        <translation>再生中</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="194"/>
        <location filename="../../app/mainwindow_songs.cpp" line="92"/>
        <source>Stopped</source>
        <translation>停止しました</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="62"/>
        <source>Find station...</source>
        <translation>放送局を検索...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="64"/>
        <source>Find a station by its name, genre, tags, country or language</source>
        <translation>名前・ジャンル・タグ・国・言語で放送局を検索します</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="67"/>
        <source>Open address...</source>
        <translation>アドレスを開く...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="69"/>
        <source>Play a stream address or a playlist</source>
        <translation>ストリームのアドレスまたはプレイリストを再生します</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="72"/>
        <location filename="../../app/mainwindow_find.cpp" line="286"/>
        <location filename="../../app/mainwindow_find.cpp" line="331"/>
        <source>Add to favourites</source>
        <translation>お気に入りに追加</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="74"/>
        <source>Add the chosen station to the favourites, or remove it</source>
        <translation>選択した放送局をお気に入りに追加、または削除します</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="77"/>
        <source>Export favourites...</source>
        <translation>お気に入りをエクスポート...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="79"/>
        <source>Import favourites...</source>
        <translation>お気に入りをインポート...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="87"/>
        <source>Find station</source>
        <translation>放送局を検索</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="102"/>
        <source>Recently played</source>
        <translation>最近再生した放送局</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="103"/>
        <source>Favourites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="114"/>
        <source>Sleep timer</source>
        <translation>スリープタイマー</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="118"/>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="118"/>
        <source>%1 minutes</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="130"/>
        <location filename="../../app/mainwindow_find.cpp" line="131"/>
        <location filename="../../app/mainwindow_find.cpp" line="132"/>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="138"/>
        <location filename="../../app/mainwindow_find.cpp" line="139"/>
        <location filename="../../app/mainwindow_find.cpp" line="140"/>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="212"/>
        <source>The station list cannot be searched.</source>
        <translation>放送局リストを検索できません。</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="286"/>
        <location filename="../../app/mainwindow_find.cpp" line="331"/>
        <source>Remove from favourites</source>
        <translation>お気に入りから削除</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="291"/>
        <source>Copy stream address</source>
        <translation>ストリームのアドレスをコピー</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="299"/>
        <source>Open home page</source>
        <translation>ホームページを開く</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="310"/>
        <source>The favourites could not be kept: %1</source>
        <translation>お気に入りを保存できませんでした: %1</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="314"/>
        <source>%1 is now among the favourites.</source>
        <translation>%1 をお気に入りに追加しました。</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="315"/>
        <source>%1 is no longer among the favourites.</source>
        <translation>%1 をお気に入りから削除しました。</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="371"/>
        <location filename="../../app/mainwindow_find.cpp" line="482"/>
        <source>The playlist %1 cannot be read: %2</source>
        <translation>プレイリスト %1 を読み込めません: %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="399"/>
        <source>The playlist %1 could not be fetched: %2</source>
        <translation>プレイリスト %1 を取得できませんでした: %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="413"/>
        <source>The playlist %1 holds no http or https stream address.</source>
        <translation>プレイリスト %1 には http または https のストリームアドレスがありません。</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="447"/>
        <source>Export favourites</source>
        <translation>お気に入りをエクスポート</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="447"/>
        <source>Playlists (*.m3u)</source>
        <translation>プレイリスト (*.m3u)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="461"/>
        <source>The favourites could not be written to %1: %2</source>
        <translation>お気に入りを %1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="464"/>
        <source>Favourites written to %1: %2</source>
        <translation>お気に入りを %1 に書き込みました: %2 件</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="470"/>
        <source>Import favourites</source>
        <translation>お気に入りをインポート</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="471"/>
        <source>Playlists (*.m3u *.m3u8 *.pls)</source>
        <translation>プレイリスト (*.m3u *.m3u8 *.pls)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="493"/>
        <source>Favourites added from %1: %2</source>
        <translation>%1 からお気に入りに追加しました: %2 件</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="522"/>
        <source>Playback stops in %1 minutes.</source>
        <translation>%1 分後に再生を停止します。</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="41"/>
        <source>Scheduled recordings...</source>
        <translation>予約録音...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="42"/>
        <source>Record stations at set times</source>
        <translation>指定した時刻に放送局を録音します</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="104"/>
        <source>%1 has no address to record from.</source>
        <translation>%1 には録音できるアドレスがありません。</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="236"/>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="241"/>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="149"/>
        <source>Record in background</source>
        <translation>バックグラウンドで録音</translation>
    </message>
</context>
<context>
    <name>OpenAddress</name>
    <message>
        <location filename="../../directory/openaddress.cpp" line="21"/>
        <source>Enter a stream address, a playlist address or a playlist file.</source>
        <translation>ストリームのアドレス、プレイリストのアドレス、またはプレイリストファイルを入力してください。</translation>
    </message>
    <message>
        <location filename="../../directory/openaddress.cpp" line="35"/>
        <source>The address %1 names no server.</source>
        <translation>アドレス %1 にサーバーが指定されていません。</translation>
    </message>
    <message>
        <location filename="../../directory/openaddress.cpp" line="42"/>
        <source>Only http and https addresses can be played: %1</source>
        <translation>再生できるのは http と https のアドレスだけです: %1</translation>
    </message>
    <message>
        <location filename="../../directory/openaddress.cpp" line="46"/>
        <source>%1 is neither a web address (http://...) nor a playlist file.</source>
        <translation>%1 はウェブアドレス (http://...) でもプレイリストファイルでもありません。</translation>
    </message>
    <message>
        <location filename="../../directory/openaddress.cpp" line="52"/>
        <source>Only .pls and .m3u playlists can be opened from a file: %1</source>
        <translation>ファイルから開けるのは .pls と .m3u のプレイリストだけです: %1</translation>
    </message>
</context>
<context>
    <name>OpenAddressDlg</name>
    <message>
        <location filename="../../dialogs/openaddressdlg.cpp" line="16"/>
        <source>Open address</source>
        <translation>アドレスを開く</translation>
    </message>
    <message>
        <location filename="../../dialogs/openaddressdlg.cpp" line="19"/>
        <source>Stream address, playlist address (.pls, .m3u) or playlist file:</source>
        <translation>ストリームのアドレス、プレイリストのアドレス (.pls, .m3u)、またはプレイリストファイル:</translation>
    </message>
    <message>
        <location filename="../../dialogs/openaddressdlg.cpp" line="27"/>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <location filename="../../dialogs/openaddressdlg.cpp" line="30"/>
        <source>Add to favourites</source>
        <translation>お気に入りに追加</translation>
    </message>
    <message>
        <location filename="../../dialogs/openaddressdlg.cpp" line="38"/>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <location filename="../../dialogs/openaddressdlg.cpp" line="80"/>
        <source>Open playlist</source>
        <translation>プレイリストを開く</translation>
    </message>
    <message>
        <location filename="../../dialogs/openaddressdlg.cpp" line="81"/>
        <source>Playlists (*.pls *.m3u *.m3u8)</source>
        <translation>プレイリスト (*.pls *.m3u *.m3u8)</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="19"/>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="22"/>
        <source>Load album art</source>
        <translation>アルバムアートを読み込む</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="28"/>
        <source>Play stations that answer as web servers (Icecast)</source>
        <translation>ウェブサーバーとして応答する局を再生する (Icecast)</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="29"/>
        <source>Play AAC and HLS stations</source>
        <translation>AAC および HLS の局を再生する</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="36"/>
        <source>Reconnect when a station drops</source>
        <translation>局の接続が切れたら再接続する</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="37"/>
        <source>Write tags into saved songs</source>
        <translation>保存した曲にタグを書き込む</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="38"/>
        <source>Cut songs at MP3 frame boundaries</source>
        <translation>MP3 フレームの境界で曲を区切る</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="44"/>
        <source>Don&apos;t keep a song already saved</source>
        <translation>保存済みの曲は残さない</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="45"/>
        <source>Show a desktop notification for each new title</source>
        <translation>新しい曲ごとにデスクトップ通知を表示する</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="47"/>
        <source>Image search</source>
        <translation>画像検索</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="57"/>
        <location filename="../../dialogs/optionsdlg.cpp" line="153"/>
        <source>Music Folder</source>
        <translation>音楽フォルダー</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="59"/>
        <source>Don&apos;t save songs less than (sec)</source>
        <translation>これより短い曲は保存しない (秒)</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="60"/>
        <source>First cover source</source>
        <translation>最初に使うカバーの取得元</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="67"/>
        <source>Look for the silence between songs within (sec)</source>
        <translation>曲間の無音を探す範囲（秒）</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="77"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="84"/>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="31"/>
        <source>.aac files (ADTS)</source>
        <translation>.aac ファイル (ADTS)</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="32"/>
        <source>.m4a files (MP4)</source>
        <translation>.m4a ファイル (MP4)</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="63"/>
        <source>Keep AAC songs as</source>
        <translation>AAC の曲の保存形式</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="70"/>
        <source>Keep running in the notification area when the window closes</source>
        <translation>ウィンドウを閉じても通知領域で動作を続ける</translation>
    </message>
</context>
<context>
    <name>PlaylistFile</name>
    <message>
        <location filename="../../directory/playlist.cpp" line="108"/>
        <source>The playlist is too large: more than %1 MiB.</source>
        <translation>プレイリストが大きすぎます: %1 MiB を超えています。</translation>
    </message>
</context>
<context>
    <name>RecordCommand</name>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="222"/>
        <source>Unfinished songs from an earlier run: %1, kept as &quot;NAME.incomplete&quot; files in %2</source>
        <translation>前回の実行で書き終わらなかった曲: %1 件。%2 に「NAME.incomplete」ファイルとして残しました</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="240"/>
        <source>An HLS playlist (.m3u8) is recorded from its http or https address, not from a file.</source>
        <translation>HLS プレイリスト (.m3u8) はファイルからではなく、http または https のアドレスから録音します。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="247"/>
        <source>Not a stream address (http or https) or a .pls or .m3u playlist.</source>
        <translation>ストリームのアドレス (http または https) でも .pls / .m3u プレイリストでもありません。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="279"/>
        <source>The playlist could not be read: %1</source>
        <translation>プレイリストを読み込めませんでした: %1</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="293"/>
        <source>The playlist names no stream address.</source>
        <translation>プレイリストにストリームのアドレスがありません。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="302"/>
        <source>The playlist names the HLS stream %1, which is recorded only with the AAC option (--aac, or &quot;Play AAC and HLS stations&quot; in Tunecatch&apos;s options).</source>
        <translation>プレイリストは HLS ストリーム %1 を指しています。これは AAC オプション (--aac、または Tunecatch のオプションの「AAC および HLS の局を再生する」) を付けたときだけ録音します。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="310"/>
        <source>The playlist names %1, which cannot be recorded.</source>
        <translation>プレイリストにある %1 は録音できません。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="340"/>
        <source>%1: kept &quot;%2&quot; in %3</source>
        <translation>%1: 「%2」を %3 に保存しました</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="342"/>
        <source>(untitled)</source>
        <translation>(タイトルなし)</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="355"/>
        <source>%1: cannot record: %2</source>
        <translation>%1: 録音できません: %2</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="368"/>
        <source>%1: stopped: %2</source>
        <translation>%1: 停止しました: %2</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="421"/>
        <source>Recording %1, reconnecting %2, stopped %3; %4 songs kept; %5 MiB received</source>
        <translation>録音中 %1、再接続中 %2、停止 %3、保存した曲 %4、受信 %5 MiB</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="480"/>
        <source>%1: nothing recorded: the folder %2 cannot be written.</source>
        <translation>%1: 何も録音されませんでした: フォルダー %2 に書き込めません。</translation>
    </message>
</context>
<context>
    <name>RecordCommandLine</name>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="53"/>
        <source>Records internet radio stations into one file per song, without playing them.
Each ADDRESS (a stream address, or a .pls or .m3u playlist) is recorded into a folder named after its station. The defaults come from Tunecatch&apos;s settings.</source>
        <translation>インターネットラジオ局を再生せずに、曲ごとに 1 ファイルとして録音します。
各 ADDRESS (ストリームのアドレス、または .pls / .m3u プレイリスト) は局名のフォルダーに録音されます。既定値は Tunecatch の設定から取られます。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="66"/>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="67"/>
        <source>Show the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="69"/>
        <source>Music folder in which each station gets its folder.</source>
        <translation>各局のフォルダーを作る音楽フォルダー。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="70"/>
        <source>DIR</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="73"/>
        <source>Stop after this long (seconds, or a number with s, m or h).</source>
        <translation>この時間が経ったら停止します (秒数、または s / m / h 付きの数)。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="73"/>
        <source>TIME</source>
        <translation>時間</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="76"/>
        <source>Minimum song length in seconds (5 to 120); shorter songs are not kept.</source>
        <translation>曲の最短の長さ (秒、5〜120)。これより短い曲は保存されません。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="77"/>
        <location filename="../../engine/recordcommand.cpp" line="82"/>
        <source>SECONDS</source>
        <translation>秒</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="80"/>
        <source>With frame cuts, cut at the quietest point this many seconds (0 to 10) either side of a title change; 0 is off.</source>
        <translation>フレーム単位の分割で、タイトル変更の前後この秒数 (0〜10) 以内の最も静かな所で分割します。0 はオフです。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="85"/>
        <source>Milliseconds before the first reconnect try; each further try waits twice as long.</source>
        <translation>最初の再接続までのミリ秒。以降の試行は毎回 2 倍待ちます。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="87"/>
        <source>MS</source>
        <translation>ミリ秒</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="108"/>
        <source>Also record stations that send AAC (ADTS) audio.</source>
        <translation>AAC (ADTS) 音声を送る局も録音します。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="90"/>
        <source>Write an ID3v2.4 tag into every kept song.</source>
        <translation>保存する曲すべてに ID3v2.4 タグを書き込みます。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="57"/>
        <source>Taken from Tunecatch&apos;s options: the music folder, the minimum song length, tags, frame cuts and the silence search, skipping duplicates, stations that answer as web servers, AAC and HLS stations and how their songs are kept (.aac or .m4a), reconnecting, and the character set chosen for a station&apos;s titles.</source>
        <translation>Tunecatch のオプションから取るもの: 音楽フォルダー、曲の最短の長さ、タグ、フレーム単位の切り分けと無音の検索、重複のスキップ、ウェブサーバーとして応答する局、AAC と HLS の局とその曲の保存形式 (.aac または .m4a)、再接続、局のタイトルに選んだ文字セット。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="62"/>
        <source>Exit status: 0 when done, 1 for a wrong command line, 2 when an address could not be recorded or a station recorded nothing because its folder cannot be written.</source>
        <translation>終了ステータス: 完了したとき 0、コマンドラインが誤っているとき 1、録音できないアドレスがあったとき、またはフォルダーに書き込めず何も録音しなかった局があったとき 2。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="91"/>
        <source>Write no tags.</source>
        <translation>タグを書き込みません。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="93"/>
        <source>Cut songs at MP3 frame boundaries.</source>
        <translation>曲を MP3 フレームの境界で分割します。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="95"/>
        <source>Cut songs exactly where the title changes.</source>
        <translation>曲をタイトルが変わる位置ちょうどで分割します。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="97"/>
        <source>Do not keep a song whose title is saved already.</source>
        <translation>既に保存したタイトルの曲は保存しません。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="99"/>
        <source>Keep songs saved already again.</source>
        <translation>既に保存した曲も再び保存します。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="101"/>
        <source>Also record stations that answer as web servers.</source>
        <translation>Web サーバーとして応答する局も録音します。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="103"/>
        <source>Refuse stations that answer as web servers.</source>
        <translation>Web サーバーとして応答する局は拒否します。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="104"/>
        <source>Connect again when a station drops.</source>
        <translation>局との接続が切れたら再接続します。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="106"/>
        <source>Stop recording a station when it drops.</source>
        <translation>局との接続が切れたらその局の録音を止めます。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="110"/>
        <source>Refuse stations that send AAC audio, and HLS stations.</source>
        <translation>AAC 音声を送る局と HLS の局を拒否します。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="111"/>
        <source>Keep AAC songs in MP4 files (.m4a).</source>
        <translation>AAC の曲を MP4 ファイル (.m4a) で保存します。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="113"/>
        <source>Keep AAC songs as they are sent (.aac).</source>
        <translation>AAC の曲を送られたまま (.aac) 保存します。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="126"/>
        <source>ADDRESS</source>
        <translation>ADDRESS</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="126"/>
        <source>Stations to record.</source>
        <translation>録音する局。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="126"/>
        <source>ADDRESS...</source>
        <translation>ADDRESS...</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="159"/>
        <source>--min-length takes a number of seconds from 5 to 120.</source>
        <translation>--min-length には 5〜120 の秒数を指定します。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="161"/>
        <source>--silence-search takes a number of seconds from 0 to 10.</source>
        <translation>--silence-search には 0〜10 の秒数を指定します。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="163"/>
        <source>--reconnect-delay takes a number of milliseconds from 1.</source>
        <translation>--reconnect-delay には 1 以上のミリ秒数を指定します。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="170"/>
        <source>--%1 and --%2 cannot be given together.</source>
        <translation>--%1 と --%2 は同時に指定できません。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="180"/>
        <source>--folder takes a folder.</source>
        <translation>--folder にはフォルダーを指定します。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="186"/>
        <source>--duration takes a time such as 90, 90s, 15m or 2h, more than 0.</source>
        <translation>--duration には 90、90s、15m、2h のような 0 より大きい時間を指定します。</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="190"/>
        <source>No address given.</source>
        <translation>アドレスが指定されていません。</translation>
    </message>
</context>
<context>
    <name>RecordingsDock</name>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="8"/>
        <source>Recordings</source>
        <translation>録音</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="14"/>
        <source>Station</source>
        <translation>放送局</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="14"/>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="14"/>
        <source>Songs</source>
        <translation>曲数</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="14"/>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="14"/>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="31"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="63"/>
        <source>Connecting...</source>
        <translation>接続しています...</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="65"/>
        <source>Recording</source>
        <translation>録音中</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="67"/>
        <source>Reconnecting...</source>
        <translation>再接続中...</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="69"/>
        <source>Stopped</source>
        <translation>停止しました</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="69"/>
        <source>Stopped: %1</source>
        <translation>停止しました: %1</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="86"/>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>ScheduleDlg</name>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="19"/>
        <source>Scheduled recordings</source>
        <translation>予約録音</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="28"/>
        <source>A station from the list, or a stream address</source>
        <translation>一覧の放送局、またはストリームのアドレス</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="29"/>
        <source>Station:</source>
        <translation>放送局:</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="32"/>
        <source>Start:</source>
        <translation>開始:</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="36"/>
        <source> min</source>
        <translation> 分</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="37"/>
        <source>Length:</source>
        <translation>長さ:</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="44"/>
        <source>Repeat on:</source>
        <translation>繰り返す曜日:</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="50"/>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="51"/>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="96"/>
        <source>%1 at %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="100"/>
        <source>%1: %2, %3 min</source>
        <translation>%1: %2、%3 分</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="116"/>
        <source>Choose a station or type its address.</source>
        <translation>放送局を選ぶか、アドレスを入力してください。</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="120"/>
        <source>The schedule could not be kept: %1</source>
        <translation>予約を保存できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>ShoutCastStream</name>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="305"/>
        <source>The station sent a damaged answer (a bad chunk line).</source>
        <translation>局から壊れた応答が届きました（不正なチャンク行）。</translation>
    </message>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="371"/>
        <source>This station answers as a web server. To play it, turn on &quot;Play stations that answer as web servers (Icecast)&quot; in the options.</source>
        <translation>この局はウェブサーバーとして応答しています。再生するには、オプションで「ウェブサーバーとして応答する局を再生する (Icecast)」をオンにしてください。</translation>
    </message>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="374"/>
        <source>This station sends AAC. To play it, turn on &quot;Play AAC and HLS stations&quot; in the options.</source>
        <translation>この局は AAC を送信しています。再生するには、オプションの「AAC および HLS の局を再生する」をオンにしてください。</translation>
    </message>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="380"/>
        <location filename="../../stream/shoutcaststream.cpp" line="412"/>
        <source>This station sends %1, which Tunecatch does not play.</source>
        <translation>この局は %1 を送信しています。Tunecatch はこれを再生しません。</translation>
    </message>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="533"/>
        <source>The station&apos;s certificate was refused: %1</source>
        <translation>局の証明書が拒否されました: %1</translation>
    </message>
</context>
<context>
    <name>SongRecorder</name>
    <message>
        <location filename="../../recording/songrecorder.cpp" line="221"/>
        <location filename="../../recording/songrecorder.cpp" line="321"/>
        <location filename="../../recording/songrecorder.cpp" line="446"/>
        <source>Cannot record &quot;%1&quot;: %2</source>
        <translation>「%1」を録音できません: %2</translation>
    </message>
    <message>
        <location filename="../../recording/songrecorder.cpp" line="290"/>
        <source>Not kept: &quot;%1&quot; is saved already</source>
        <translation>保存しませんでした: 「%1」は保存済みです</translation>
    </message>
    <message>
        <location filename="../../recording/songrecorder.cpp" line="341"/>
        <source>Recorded from %1</source>
        <translation>%1 から録音</translation>
    </message>
    <message>
        <location filename="../../recording/songrecorder.cpp" line="363"/>
        <source>Cannot make an MP4 file of &quot;%1&quot;: %2; kept as AAC</source>
        <translation>「%1」から MP4 ファイルを作成できません: %2。AAC のまま保存しました</translation>
    </message>
</context>
<context>
    <name>SongTags</name>
    <message>
        <location filename="../../recording/songtags.cpp" line="149"/>
        <location filename="../../recording/songtags.cpp" line="194"/>
        <source>Cannot tag %1: %2</source>
        <translation>%1 にタグを書き込めません: %2</translation>
    </message>
    <message>
        <location filename="../../recording/songtags.cpp" line="167"/>
        <source>not all of it could be written</source>
        <translation>すべてを書き込めませんでした</translation>
    </message>
    <message>
        <location filename="../../recording/songtags.cpp" line="201"/>
        <source>cannot copy the file</source>
        <translation>ファイルをコピーできません</translation>
    </message>
    <message>
        <location filename="../../recording/songtags.cpp" line="234"/>
        <source>not an MP4 file TagLib can write</source>
        <translation>TagLib が書き込める MP4 ファイルではありません</translation>
    </message>
    <message>
        <location filename="../../recording/songtags.cpp" line="239"/>
        <source>cannot replace the file</source>
        <translation>ファイルを置き換えられません</translation>
    </message>
</context>
<context>
    <name>StationListModel</name>
    <message>
        <location filename="../../directory/stationdirectory.cpp" line="62"/>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
</context>
<context>
    <name>StationRecording</name>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="60"/>
        <location filename="../../engine/stationrecording.cpp" line="83"/>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="179"/>
        <source>The station closed the connection.</source>
        <translation>局が接続を閉じました。</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="187"/>
        <source>The station&apos;s host was not found.</source>
        <translation>局のホストが見つかりませんでした。</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="189"/>
        <source>The station&apos;s answer was refused: it is not an MP3 stream that can be recorded.</source>
        <translation>局の応答を拒否しました: 録音できる MP3 ストリームではありません。</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="192"/>
        <source>Could not connect to the station.</source>
        <translation>局に接続できませんでした。</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="193"/>
        <source>The station did not answer with a stream.</source>
        <translation>局はストリームで応答しませんでした。</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="205"/>
        <source>Gave up reconnecting.</source>
        <translation>再接続をあきらめました。</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="291"/>
        <source>The station sends neither MP3 nor AAC audio.</source>
        <translation>局は MP3 でも AAC でもない音声を送っています。</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="296"/>
        <source>The station sends AAC audio, which is recorded only with the AAC option.</source>
        <translation>局は AAC 音声を送っています。AAC は AAC オプションを付けたときだけ録音します。</translation>
    </message>
</context>
<context>
    <name>StationStream</name>
    <message>
        <location filename="../../stream/stationstream.cpp" line="15"/>
        <source>This station is an HLS stream. To play it, turn on &quot;Play AAC and HLS stations&quot; in the options.</source>
        <translation>この局は HLS ストリームです。再生するには、オプションの「AAC および HLS の局を再生する」をオンにしてください。</translation>
    </message>
</context>
<context>
    <name>UpdateDlg</name>
    <message>
        <location filename="../../dialogs/updatedlg.cpp" line="9"/>
        <source>Update station list</source>
        <translation>局リストを更新</translation>
    </message>
    <message>
        <location filename="../../dialogs/updatedlg.cpp" line="10"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../../dialogs/updatedlg.cpp" line="39"/>
        <location filename="../../dialogs/updatedlg.cpp" line="47"/>
        <source>Updating the station list: %1 stations, %2 pages</source>
        <translation>局リストを更新中: %1 局、%2 ページ</translation>
    </message>
    <message>
        <location filename="../../dialogs/updatedlg.cpp" line="62"/>
        <source>The station list could not be updated: %1</source>
        <translation>局リストを更新できませんでした: %1</translation>
    </message>
</context>
</TS>
