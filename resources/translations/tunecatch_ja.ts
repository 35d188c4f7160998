<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AudioEngine</name>
    <message>
        <location filename="../../engine/audioengine_rewind.cpp" line="25"/>
        <source>Nothing is kept to save from: the station plays without a buffer.</source>
        <translation>保存できるものがありません。この局はバッファなしで再生しています。</translation>
    </message>
    <message>
        <location filename="../../engine/audioengine_rewind.cpp" line="39"/>
        <source>The song is no longer whole in the buffer.</source>
        <translation>この曲はもうバッファに全部は残っていません。</translation>
    </message>
    <message>
        <location filename="../../engine/audioengine_rewind.cpp" line="40"/>
        <source>The previous song is no longer whole in the buffer.</source>
        <translation>前の曲はもうバッファに全部は残っていません。</translation>
    </message>
    <message>
        <location filename="../../engine/audioengine_rewind.cpp" line="64"/>
        <source>&quot;%1&quot; is shorter than the minimum length and was not saved.</source>
        <translation>「%1」は最小の長さより短いため保存されませんでした。</translation>
    </message>
</context>
<context>
    <name>Genre</name>
    <message>
        <location filename="../../app/genrenames.h" line="8"/>
        <source>Alternative</source>
        <translation>オルタナティブ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="9"/>
        <source>Adult Alternative</source>
        <translation>アダルトオルタナティブ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="10"/>
        <source>Britpop</source>
        <translation>ブリットポップ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="11"/>
        <source>Classic Alternative</source>
        <translation>クラシックオルタナティブ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="12"/>
        <location filename="../../app/genrenames.h" line="208"/>
        <source>College</source>
        <translation>カレッジロック</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="13"/>
        <source>Dancepunk</source>
        <translation>ダンスパンク</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="14"/>
        <source>Dream Pop</source>
        <translation>ドリームポップ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="15"/>
        <source>Emo</source>
        <translation>エモ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="16"/>
        <source>Goth</source>
        <translation>ゴシック</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="17"/>
        <source>Grunge</source>
        <translation>グランジ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="18"/>
        <source>Hardcore</source>
        <translation>ハードコア</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="19"/>
        <source>Indie Pop</source>
        <translation>インディーポップ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="20"/>
        <source>Indie Rock</source>
        <translation>インディーロック</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="21"/>
        <source>Industrial</source>
        <translation>インダストリアル</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="22"/>
        <source>Lo-Fi</source>
        <translation>ローファイ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="23"/>
        <source>Modern Rock</source>
        <translation>モダンロック</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="24"/>
        <source>New Wave</source>
        <translation>ニューウェイヴ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="25"/>
        <source>Noise Pop</source>
        <translation>ノイズポップ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="26"/>
        <source>Post-Punk</source>
        <translation>ポストパンク</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="27"/>
        <source>Power Pop</source>
        <translation>パワーポップ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="28"/>
        <source>Punk</source>
        <translation>パンク</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="29"/>
        <source>Ska</source>
        <translation>スカ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="30"/>
        <source>Xtreme</source>
        <translation>エクストリーム</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="31"/>
        <source>Blues</source>
        <translation>ブルース</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="32"/>
        <source>Acoustic Blues</source>
        <translation>アコースティックブルース</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="33"/>
        <source>Cajun/Zydeco</source>
        <translation>ケイジャン/ザディコ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="34"/>
        <source>Chicago Blues</source>
        <translation>シカゴブルース</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="35"/>
        <source>Contemporary Blues</source>
        <translation>コンテンポラリーブルース</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="36"/>
        <source>Country Blues</source>
        <translation>カントリーブルース</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="37"/>
        <source>Delta Blues</source>
        <translation>デルタブルース</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="38"/>
        <source>Electric Blues</source>
        <translation>エレクトリックブルース</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="39"/>
        <source>Classical</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="40"/>
        <source>Baroque</source>
        <translation>バロック</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="41"/>
        <source>Chamber</source>
        <translation>室内楽</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="42"/>
        <source>Choral</source>
        <translation>合唱曲</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="43"/>
        <source>Classical Period</source>
        <translation>古典派</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="44"/>
        <source>Early Classical</source>
        <translation>前古典派</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="45"/>
        <source>Impressionist</source>
        <translation>印象派</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="46"/>
        <source>Modern</source>
        <translation>近現代音楽</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="47"/>
        <source>Opera</source>
        <translation>オペラ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="48"/>
        <source>Piano</source>
        <translation>ピアノ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="49"/>
        <source>Romantic</source>
        <translation>ロマン派</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="50"/>
        <source>Symphony</source>
        <translation>交響曲</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="51"/>
        <source>Country</source>
        <translation>カントリー</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="52"/>
        <source>Alt-Country</source>
        <translation>オルタナカントリー</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="53"/>
        <source>Americana</source>
        <translation>アメリカーナ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="54"/>
        <source>Bluegrass</source>
        <translation>ブルーグラス</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="55"/>
        <source>Classic Country</source>
        <translation>クラシックカントリー</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="56"/>
        <source>Contemporary Bluegrass</source>
        <translation>コンテンポラリーブルーグラス</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="57"/>
        <source>Contemporary Country</source>
        <translation>コンテンポラリーカントリー</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="58"/>
        <source>Honky Tonk</source>
        <translation>ホンキートンク</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="59"/>
        <source>Hot Country Hits</source>
        <translation>最新カントリーヒット</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="60"/>
        <source>Western</source>
        <translation>ウエスタン</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="61"/>
        <source>Decades</source>
        <translation>年代別</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="62"/>
        <source>30s</source>
        <translation>30年代</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="63"/>
        <source>40s</source>
        <translation>40年代</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="64"/>
        <source>50s</source>
        <translation>50年代</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="65"/>
        <source>60s</source>
        <translation>60年代</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="66"/>
        <source>70s</source>
        <translation>70年代</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="67"/>
        <source>80s</source>
        <translation>80年代</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="68"/>
        <source>90s</source>
        <translation>90年代</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="69"/>
        <source>Easy Listening</source>
        <translation>イージーリスニング</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="70"/>
        <source>Exotica</source>
        <translation>エキゾチカ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="71"/>
        <source>Light Rock</source>
        <translation>ライトロック</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="72"/>
        <source>Lounge</source>
        <translation>ラウンジ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="73"/>
        <source>Orchestral Pop</source>
        <translation>オーケストラルポップ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="74"/>
        <source>Polka</source>
        <translation>ポルカ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="75"/>
        <source>Space Age Pop</source>
        <translation>スペースエイジポップ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="76"/>
        <source>Electronic</source>
        <translation>エレクトロニック</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="77"/>
        <source>Acid House</source>
        <translation>アシッドハウス</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="78"/>
        <source>Ambient</source>
        <translation>アンビエント</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="79"/>
        <source>Big Beat</source>
        <translation>ビッグビート</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="80"/>
        <source>Breakbeat</source>
        <translation>ブレイクビーツ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="81"/>
        <source>Dance</source>
        <translation>ダンス</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="82"/>
        <source>Demo</source>
        <translation>デモ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="83"/>
        <source>Disco</source>
        <translation>ディスコ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="84"/>
        <source>Downtempo</source>
        <translation>ダウンテンポ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="85"/>
        <source>Drum and Bass</source>
        <translation>ドラムンベース</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="86"/>
        <source>Electro</source>
        <translation>エレクトロ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="87"/>
        <source>Garage</source>
        <translation>ガラージ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="88"/>
        <source>Hard House</source>
        <translation>ハードハウス</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="89"/>
        <source>House</source>
        <translation>ハウス</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="90"/>
        <source>IDM</source>
        <translation>IDM</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="91"/>
        <source>Jungle</source>
        <translation>ジャングル</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="92"/>
        <source>Progressive</source>
        <translation>プログレッシブ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="93"/>
        <source>Techno</source>
        <translation>テクノ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="94"/>
        <source>Trance</source>
        <translation>トランス</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="95"/>
        <source>Tribal</source>
        <translation>トライバル</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="96"/>
        <source>Trip Hop</source>
        <translation>トリップホップ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="97"/>
        <source>Folk</source>
        <translation>フォーク</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="98"/>
        <source>Alternative Folk</source>
        <translation>オルタナティブフォーク</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="99"/>
        <source>Contemporary Folk</source>
        <translation>コンテンポラリーフォーク</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="100"/>
        <source>Folk Rock</source>
        <translation>フォークロック</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="101"/>
        <source>New Acoustic</source>
        <translation>ニューアコースティック</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="102"/>
        <source>Traditional Folk</source>
        <translation>トラディショナルフォーク</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="103"/>
        <source>World Folk</source>
        <translation>ワールドフォーク</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="104"/>
        <source>Inspirational</source>
        <translation>宗教音楽</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="105"/>
        <source>Christian</source>
        <translation>クリスチャン</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="106"/>
        <source>Christian Metal</source>
        <translation>クリスチャンメタル</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="107"/>
        <source>Christian Rap</source>
        <translation>クリスチャンラップ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="108"/>
        <source>Christian Rock</source>
        <translation>クリスチャンロック</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="109"/>
        <source>Classic Christian</source>
        <translation>クラシッククリスチャン</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="110"/>
        <source>Contemporary Gospel</source>
        <translation>コンテンポラリーゴスペル</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="111"/>
        <source>Gospel</source>
        <translation>ゴスペル</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="112"/>
        <source>Praise/Worship</source>
        <translation>賛美/ワーシップ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="113"/>
        <source>Sermons/Services</source>
        <translation>説教/礼拝</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="114"/>
        <source>Southern Gospel</source>
        <translation>サザンゴスペル</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="115"/>
        <source>Traditional Gospel</source>
        <translation>トラディショナルゴスペル</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="116"/>
        <source>International</source>
        <translation>インターナショナル</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="117"/>
        <source>African</source>
        <translation>アフリカ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="118"/>
        <source>Arabic</source>
        <translation>アラブ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="119"/>
        <source>Asian</source>
        <translation>アジア</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="120"/>
        <source>Bollywood</source>
        <translation>ボリウッド</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="121"/>
        <source>Brazilian</source>
        <translation>ブラジル</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="122"/>
        <source>Caribbean</source>
        <translation>カリブ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="123"/>
        <source>Celtic</source>
        <translation>ケルト</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="124"/>
        <source>Chinese</source>
        <translation>中国</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="125"/>
        <source>European</source>
        <translation>ヨーロッパ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="126"/>
        <source>Filipino</source>
        <translation>フィリピン</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="127"/>
        <source>French</source>
        <translation>フランス</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="128"/>
        <source>Greek</source>
        <translation>ギリシャ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="129"/>
        <source>Hawaiian/Pacific</source>
        <translation>ハワイ/太平洋</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="130"/>
        <source>Hindi</source>
        <translation>ヒンディー</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="131"/>
        <source>Indian</source>
        <translation>インド</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="132"/>
        <source>Japanese</source>
        <translation>日本</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="133"/>
        <source>Jewish</source>
        <translation>ユダヤ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="134"/>
        <source>Klezmer</source>
        <translation>クレズマー</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="135"/>
        <source>Korean</source>
        <translation>韓国</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="136"/>
        <source>Mediterranean</source>
        <translation>地中海</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="137"/>
        <source>Middle Eastern</source>
        <translation>中東</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="138"/>
        <source>North American</source>
        <translation>北米</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="139"/>
        <source>Russian</source>
        <translation>ロシア</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="140"/>
        <source>Soca</source>
        <translation>ソカ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="141"/>
        <source>South American</source>
        <translation>南米</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="142"/>
        <source>Tamil</source>
        <translation>タミル</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="143"/>
        <source>Worldbeat</source>
        <translation>ワールドビート</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="144"/>
        <source>Zouk</source>
        <translation>ズーク</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="145"/>
        <source>Jazz</source>
        <translation>ジャズ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="146"/>
        <source>Acid Jazz</source>
        <translation>アシッドジャズ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="147"/>
        <source>Avant Garde</source>
        <translation>アヴァンギャルド</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="148"/>
        <source>Big Band</source>
        <translation>ビッグバンド</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="149"/>
        <source>Bop</source>
        <translation>ビバップ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="150"/>
        <source>Classic Jazz</source>
        <translation>クラシックジャズ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="151"/>
        <source>Cool Jazz</source>
        <translation>クールジャズ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="152"/>
        <source>Fusion</source>
        <translation>フュージョン</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="153"/>
        <source>Hard Bop</source>
        <translation>ハードバップ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="154"/>
        <source>Latin Jazz</source>
        <translation>ラテンジャズ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="155"/>
        <source>Smooth Jazz</source>
        <translation>スムースジャズ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="156"/>
        <source>Swing</source>
        <translation>スウィング</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="157"/>
        <source>Vocal Jazz</source>
        <translation>ヴォーカルジャズ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="158"/>
        <source>World Fusion</source>
        <translation>ワールドフュージョン</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="159"/>
        <source>Latin</source>
        <translation>ラテン</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="160"/>
        <source>Bachata</source>
        <translation>バチャータ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="161"/>
        <source>Banda</source>
        <translation>バンダ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="162"/>
        <source>Bossa Nova</source>
        <translation>ボサノヴァ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="163"/>
        <source>Cumbia</source>
        <translation>クンビア</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="164"/>
        <source>Latin Dance</source>
        <translation>ラテンダンス</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="165"/>
        <source>Latin Pop</source>
        <translation>ラテンポップ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="166"/>
        <source>Latin Rap/Hip-Hop</source>
        <translation>ラテンラップ/ヒップホップ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="167"/>
        <source>Latin Rock</source>
        <translation>ラテンロック</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="168"/>
        <source>Mariachi</source>
        <translation>マリアッチ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="169"/>
        <source>Merengue</source>
        <translation>メレンゲ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="170"/>
        <source>Ranchera</source>
        <translation>ランチェラ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="171"/>
        <source>Reggaeton</source>
        <translation>レゲトン</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="172"/>
        <source>Regional Mexican</source>
        <translation>メキシコ地方音楽</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="173"/>
        <source>Salsa</source>
        <translation>サルサ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="174"/>
        <source>Tango</source>
        <translation>タンゴ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="175"/>
        <source>Tejano</source>
        <translation>テハーノ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="176"/>
        <source>Tropicalia</source>
        <translation>トロピカリア</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="177"/>
        <source>Metal</source>
        <translation>メタル</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="178"/>
        <source>Black Metal</source>
        <translation>ブラックメタル</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="179"/>
        <source>Classic Metal</source>
        <translation>クラシックメタル</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="180"/>
        <source>Extreme Metal</source>
        <translation>エクストリームメタル</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="181"/>
        <source>Grindcore</source>
        <translation>グラインドコア</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="182"/>
        <source>Hair Metal</source>
        <translation>ヘアメタル</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="183"/>
        <source>Heavy Metal</source>
        <translation>ヘヴィメタル</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="184"/>
        <source>Metalcore</source>
        <translation>メタルコア</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="185"/>
        <source>Power Metal</source>
        <translation>パワーメタル</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="186"/>
        <source>Progressive Metal</source>
        <translation>プログレッシブメタル</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="187"/>
        <source>Rap Metal</source>
        <translation>ラップメタル</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="188"/>
        <source>Misc</source>
        <translation>その他</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="189"/>
        <source>New Age</source>
        <translation>ニューエイジ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="190"/>
        <source>Environmental</source>
        <translation>環境音楽</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="191"/>
        <source>Ethnic Fusion</source>
        <translation>エスニックフュージョン</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="192"/>
        <source>Healing</source>
        <translation>ヒーリング</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="193"/>
        <source>Meditation</source>
        <translation>瞑想</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="194"/>
        <source>Spiritual</source>
        <translation>スピリチュアル</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="195"/>
        <source>Pop</source>
        <translation>ポップ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="196"/>
        <source>Adult Contemporary</source>
        <translation>アダルトコンテンポラリー</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="197"/>
        <source>Barbershop</source>
        <translation>バーバーショップ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="198"/>
        <source>Bubblegum Pop</source>
        <translation>バブルガムポップ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="199"/>
        <source>Dance Pop</source>
        <translation>ダンスポップ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="200"/>
        <source>Idols</source>
        <translation>アイドル</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="201"/>
        <source>JPOP</source>
        <translation>J-POP</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="202"/>
        <source>Oldies</source>
        <translation>オールディーズ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="203"/>
        <source>Soft Rock</source>
        <translation>ソフトロック</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="204"/>
        <source>Teen Pop</source>
        <translation>ティーンポップ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="205"/>
        <source>Top 40</source>
        <translation>トップ40</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="206"/>
        <source>World Pop</source>
        <translation>ワールドポップ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="207"/>
        <source>Public Radio</source>
        <translation>公共ラジオ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="209"/>
        <location filename="../../app/genrenames.h" line="280"/>
        <source>News</source>
        <translation>ニュース</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="210"/>
        <location filename="../../app/genrenames.h" line="286"/>
        <source>Sports</source>
        <translation>スポーツ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="211"/>
        <location filename="../../app/genrenames.h" line="274"/>
        <source>Talk</source>
        <translation>トーク</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="212"/>
        <source>R&amp;B/Urban</source>
        <translation>R&amp;B/アーバン</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="213"/>
        <source>Classic R&amp;B</source>
        <translation>クラシックR&amp;B</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="214"/>
        <source>Contemporary R&amp;B</source>
        <translation>コンテンポラリーR&amp;B</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="215"/>
        <source>Doo Wop</source>
        <translation>ドゥーワップ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="216"/>
        <source>Funk</source>
        <translation>ファンク</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="217"/>
        <source>Motown</source>
        <translation>モータウン</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="218"/>
        <source>Neo-Soul</source>
        <translation>ネオソウル</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="219"/>
        <source>Quiet Storm</source>
        <translation>クワイエットストーム</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="220"/>
        <source>Soul</source>
        <translation>ソウル</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="221"/>
        <source>Urban Contemporary</source>
        <translation>アーバンコンテンポラリー</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="222"/>
        <source>Rap</source>
        <translation>ラップ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="223"/>
        <source>Alternative Rap</source>
        <translation>オルタナティブラップ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="224"/>
        <source>Dirty South</source>
        <translation>ダーティサウス</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="225"/>
        <source>East Coast Rap</source>
        <translation>イーストコーストラップ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="226"/>
        <source>Freestyle</source>
        <translation>フリースタイル</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="227"/>
        <source>Gangsta Rap</source>
        <translation>ギャングスタラップ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="228"/>
        <source>Hip Hop</source>
        <translation>ヒップホップ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="229"/>
        <source>Mixtapes</source>
        <translation>ミックステープ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="230"/>
        <source>Old School</source>
        <translation>オールドスクール</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="231"/>
        <source>Turntablism</source>
        <translation>ターンテーブリズム</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="232"/>
        <source>Underground Hip-Hop</source>
        <translation>アンダーグラウンドヒップホップ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="233"/>
        <source>West Coast Rap</source>
        <translation>ウエストコーストラップ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="234"/>
        <source>Reggae</source>
        <translation>レゲエ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="235"/>
        <source>Contemporary Reggae</source>
        <translation>コンテンポラリーレゲエ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="236"/>
        <source>Dancehall</source>
        <translation>ダンスホール</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="237"/>
        <source>Dub</source>
        <translation>ダブ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="238"/>
        <source>Pop-Reggae</source>
        <translation>ポップレゲエ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="239"/>
        <source>Ragga</source>
        <translation>ラガ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="240"/>
        <source>Reggae Roots</source>
        <translation>ルーツレゲエ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="241"/>
        <source>Rock Steady</source>
        <translation>ロックステディ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="242"/>
        <source>Rock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="243"/>
        <source>Adult Album Alternative</source>
        <translation>アダルトアルバムオルタナティブ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="244"/>
        <source>British Invasion</source>
        <translation>ブリティッシュインヴェイジョン</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="245"/>
        <source>Classic Rock</source>
        <translation>クラシックロック</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="246"/>
        <source>Garage Rock</source>
        <translation>ガレージロック</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="247"/>
        <source>Glam</source>
        <translation>グラムロック</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="248"/>
        <source>Hard Rock</source>
        <translation>ハードロック</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="249"/>
        <source>Jam Bands</source>
        <translation>ジャムバンド</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="250"/>
        <source>Piano Rock</source>
        <translation>ピアノロック</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="251"/>
        <source>Prog Rock</source>
        <translation>プログレ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="252"/>
        <source>Psychedelic</source>
        <translation>サイケデリック</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="253"/>
        <source>Rock &amp; Roll</source>
        <translation>ロックンロール</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="254"/>
        <source>Rockabilly</source>
        <translation>ロカビリー</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="255"/>
        <source>Singer/Songwriter</source>
        <translation>シンガーソングライター</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="256"/>
        <source>Surf</source>
        <translation>サーフ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="257"/>
        <source>Seasonal/Holiday</source>
        <translation>季節/行事</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="258"/>
        <source>Anniversary</source>
        <translation>記念日</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="259"/>
        <source>Birthday</source>
        <translation>誕生日</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="260"/>
        <source>Christmas</source>
        <translation>クリスマス</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="261"/>
        <source>Halloween</source>
        <translation>ハロウィン</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="262"/>
        <source>Hanukkah</source>
        <translation>ハヌカ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="263"/>
        <source>Honeymoon</source>
        <translation>ハネムーン</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="264"/>
        <source>Kwanzaa</source>
        <translation>クワンザ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="265"/>
        <source>Valentine</source>
        <translation>バレンタイン</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="266"/>
        <source>Wedding</source>
        <translation>ウェディング</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="267"/>
        <source>Winter</source>
        <translation>冬</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="268"/>
        <source>Soundtracks</source>
        <translation>サウンドトラック</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="269"/>
        <source>Anime</source>
        <translation>アニメ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="270"/>
        <source>Kids</source>
        <translation>キッズ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="271"/>
        <source>Original Score</source>
        <translation>オリジナルスコア</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="272"/>
        <source>Showtunes</source>
        <translation>ミュージカル</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="273"/>
        <source>Video Game Music</source>
        <translation>ゲーム音楽</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="275"/>
        <source>BlogTalk</source>
        <translation>ブログトーク</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="276"/>
        <source>Comedy</source>
        <translation>コメディ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="277"/>
        <source>Community</source>
        <translation>コミュニティ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="278"/>
        <source>Educational</source>
        <translation>教育</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="279"/>
        <source>Government</source>
        <translation>政府</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="281"/>
        <source>Old Time Radio</source>
        <translation>オールドタイムラジオ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="282"/>
        <source>Other Talk</source>
        <translation>その他のトーク</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="283"/>
        <source>Political</source>
        <translation>政治</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="284"/>
        <source>Scanner</source>
        <translation>無線スキャナー</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="285"/>
        <source>Spoken Word</source>
        <translation>スポークンワード</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="287"/>
        <source>Technology</source>
        <translation>テクノロジー</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="288"/>
        <source>Themes</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="289"/>
        <source>Adult</source>
        <translation>アダルト</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="290"/>
        <source>Best Of</source>
        <translation>ベスト</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="291"/>
        <source>Chill</source>
        <translation>チル</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="292"/>
        <source>Eclectic</source>
        <translation>エクレクティック</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="293"/>
        <source>Experimental</source>
        <translation>エクスペリメンタル</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="294"/>
        <source>Female</source>
        <translation>女性ボーカル</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="295"/>
        <source>Heartache</source>
        <translation>失恋</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="296"/>
        <source>Instrumental</source>
        <translation>インストゥルメンタル</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="297"/>
        <source>LGBT</source>
        <translation>LGBT</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="298"/>
        <source>Love/Romance</source>
        <translation>ラブ/ロマンス</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="299"/>
        <source>Party Mix</source>
        <translation>パーティーミックス</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="300"/>
        <source>Patriotic</source>
        <translation>愛国歌</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="301"/>
        <source>Rainy Day Mix</source>
        <translation>雨の日ミックス</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="302"/>
        <source>Reality</source>
        <translation>リアリティ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="303"/>
        <source>Sexy</source>
        <translation>セクシー</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="304"/>
        <source>Shuffle</source>
        <translation>シャッフル</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="305"/>
        <source>Travel Mix</source>
        <translation>トラベルミックス</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="306"/>
        <source>Tribute</source>
        <translation>トリビュート</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="307"/>
        <source>Trippy</source>
        <translation>トリッピー</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="308"/>
        <source>Work Mix</source>
        <translation>作業用ミックス</translation>
    </message>
</context>
<context>
    <name>HeardDock</name>
    <message>
        <location filename="../../app/hearddock.cpp" line="12"/>
        <source>Heard</source>
        <translation>聴いた曲</translation>
    </message>
    <message>
        <location filename="../../app/hearddock.cpp" line="20"/>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <location filename="../../app/hearddock.cpp" line="20"/>
        <source>Station</source>
        <translation>放送局</translation>
    </message>
    <message>
        <location filename="../../app/hearddock.cpp" line="20"/>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <location filename="../../app/hearddock.cpp" line="49"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location filename="../../app/hearddock.cpp" line="50"/>
        <source>Save this song whole, from its title to the next</source>
        <translation>この曲をタイトルから次のタイトルまで丸ごと保存します</translation>
    </message>
    <message>
        <location filename="../../app/hearddock.cpp" line="62"/>
        <source>Add to wishlist</source>
        <translation>ウィッシュリストに追加</translation>
    </message>
    <message>
        <location filename="../../app/hearddock.cpp" line="87"/>
        <source>Partly out of the buffer</source>
        <translation>一部がバッファから消えています</translation>
    </message>
    <message>
        <location filename="../../app/hearddock.cpp" line="94"/>
        <source>No longer in the buffer</source>
        <translation>もうバッファにありません</translation>
    </message>
</context>
<context>
    <name>HlsStream</name>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="237"/>
        <source>The HLS station&apos;s playlist was reloaded %1 times in a row without pause and brought no new audio; the station was stopped.</source>
        <translation>HLS 局のプレイリストが間を置かずに %1 回続けて読み直され、新しい音声がありませんでした。局を停止しました。</translation>
    </message>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="324"/>
        <source>The HLS playlist names itself as one of its variants.</source>
        <translation>HLS プレイリストが自分自身をバリアントの一つとして挙げています。</translation>
    </message>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="328"/>
        <source>The HLS master playlist names another master playlist; only one level of master playlists is played.</source>
        <translation>HLS マスタープレイリストが別のマスタープレイリストを挙げています。再生するのはマスタープレイリスト 1 段までです。</translation>
    </message>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="396"/>
        <location filename="../../stream/hlsdemuxer.cpp" line="450"/>
        <source>The HLS station could not be opened: %1</source>
        <translation>HLS 放送局を開けませんでした: %1</translation>
    </message>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="439"/>
        <source>The HLS playlist names an address that is neither http nor https: %1</source>
        <translation>HLS プレイリストに http でも https でもないアドレスがあります: %1</translation>
    </message>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="445"/>
        <source>The HLS station did not answer for %1 seconds.</source>
        <translation>HLS 放送局から %1 秒間応答がありませんでした。</translation>
    </message>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="480"/>
        <source>The HLS station sends no AAC audio.</source>
        <translation>この HLS 放送局は AAC 音声を送信していません。</translation>
    </message>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="529"/>
        <source>The HLS station&apos;s playlist brought no new audio for %1 seconds.</source>
        <translation>HLS 局のプレイリストに %1 秒間新しい音声がありませんでした。</translation>
    </message>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="535"/>
        <source>The HLS station sent no audio for %1 seconds.</source>
        <translation>HLS 放送局から %1 秒間音声が届きませんでした。</translation>
    </message>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="538"/>
        <source>The HLS station ended its stream.</source>
        <translation>HLS 放送局がストリームを終了しました。</translation>
    </message>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="542"/>
        <source>The HLS stream broke off: %1</source>
        <translation>HLS ストリームが途切れました: %1</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="54"/>
        <source>Only http and https addresses can be played as HLS: %1</source>
        <translation>HLS として再生できるのは http と https のアドレスだけです: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="184"/>
        <source>Title encoding</source>
        <translation>タイトルの文字コード</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="197"/>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="204"/>
        <source>Watch for wishlist songs</source>
        <translation>ウィッシュリストの曲を見張る</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="208"/>
        <source>Watch all favourites</source>
        <translation>お気に入りをすべて見張る</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="216"/>
        <source>The title encoding could not be kept: %1</source>
        <translation>タイトルの文字コードを保存できませんでした: %1</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="212"/>
        <source>Unfinished songs from an earlier run: %1, kept as &quot;NAME.incomplete&quot; files in %2</source>
        <translation>前回の実行で書き終わらなかった曲: %1 件。%2 に「NAME.incomplete」ファイルとして残しました</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="264"/>
        <source>Reconnecting...</source>
        <translation>再接続中...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="427"/>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="429"/>
        <source>Exit the application</source>
        <translation>アプリケーションを終了します</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="432"/>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="433"/>
        <source>Show the application&apos;s About box</source>
        <translation>アプリケーションのバージョン情報を表示します</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="436"/>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="437"/>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="440"/>
        <location filename="../../app/mainwindow.cpp" line="526"/>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="442"/>
        <source>Show the application&apos;s Help</source>
        <translation>アプリケーションのヘルプを表示します</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="445"/>
        <source>&amp;Auto Record</source>
        <translation>自動録音(&amp;A)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="446"/>
        <source>Auto Record</source>
        <translation>自動録音</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="447"/>
        <source>Auto Record all songs</source>
        <translation>すべての曲を自動的に録音します</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="451"/>
        <source>&amp;Play/Stop</source>
        <translation>再生/停止(&amp;P)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="452"/>
        <location filename="../../app/mainwindow.cpp" line="453"/>
        <source>Play/Stop</source>
        <translation>再生/停止</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="459"/>
        <source>&amp;Save Current song</source>
        <translation>現在の曲を保存(&amp;S)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="460"/>
        <location filename="../../app/mainwindow.cpp" line="461"/>
        <source>Save Current song</source>
        <translation>現在の曲を保存</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="466"/>
        <source>Pause/&amp;Resume</source>
        <translation>一時停止/再開(&amp;R)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="469"/>
        <source>&amp;Back 15 s</source>
        <translation>15 秒戻る(&amp;B)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="471"/>
        <source>&amp;Forward 15 s</source>
        <translation>15 秒進む(&amp;F)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="473"/>
        <source>Sa&amp;ve previous song</source>
        <translation>前の曲を保存(&amp;V)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="475"/>
        <source>&amp;Live</source>
        <translation>ライブ(&amp;L)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="479"/>
        <source>&amp;Update station list...</source>
        <translation>局リストを更新(&amp;U)...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="480"/>
        <source>Update station list...</source>
        <translation>局リストを更新...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="483"/>
        <source>Volume &amp;up</source>
        <translation>音量を上げる(&amp;U)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="486"/>
        <source>Volume &amp;down</source>
        <translation>音量を下げる(&amp;D)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="492"/>
        <source>&amp;Mute</source>
        <translation>ミュート(&amp;M)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="500"/>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="503"/>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="507"/>
        <source>&amp;Playback</source>
        <translation>再生(&amp;P)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="522"/>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="533"/>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="539"/>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="555"/>
        <source>&amp;Recordings</source>
        <translation>録音(&amp;R)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="558"/>
        <source>&amp;Songs</source>
        <translation>曲(&amp;S)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="561"/>
        <source>&amp;Heard</source>
        <translation>聴いた曲(&amp;H)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="574"/>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="590"/>
        <source>If you close Tunecatch, it will stop recording.
All unfinished recordings will be interrupted.
Are you sure you want to exit?</source>
        <translation>Tunecatch を終了すると、録音が停止します。
完了していない録音はすべて中断されます。
本当に終了しますか？</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="596"/>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="597"/>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="616"/>
        <source>Choose a genre on the left, or type a name, genre or country into the search field to find a station.</source>
        <translation>左のジャンルを選ぶか、検索欄に名前・ジャンル・国を入力して放送局を探してください。</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="620"/>
        <source>No stations in this genre.</source>
        <translation>このジャンルには放送局がありません。</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="624"/>
        <source>No station matches the search. Try fewer or other words.</source>
        <translation>検索に一致する放送局がありません。語を減らすか、別の語で検索してください。</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="629"/>
        <source>Ctrl+D keeps the station chosen here, among the favourites.</source>
        <translation>Ctrl+D で、選択した放送局をここ（お気に入り）に追加できます。</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="632"/>
        <source>No station played yet.</source>
        <translation>まだ再生した放送局はありません。</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="727"/>
        <source>The user guide could not be opened here. It is at:
%1</source>
        <translation>ユーザーガイドをここでは開けませんでした。ガイドの場所:
%1</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="166"/>
        <source>This station is temporarily unavailable!</source>
        <translation>この放送局は一時的に利用できません！</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="81"/>
        <source>Resolving</source>
        <translation>名前を解決しています</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="84"/>
        <source>Connecting...</source>
        <translation>接続しています...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="87"/>
        <source>Can&apos;t resolve</source>
        <translation>名前を解決できません</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="90"/>
        <source>Can&apos;t connect</source>
        <translation>接続できません</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="93"/>
        <source>Connected</source>
        <translation>接続しました</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="96"/>
        <source>Playing</source>
        <translation>再生中</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="108"/>
        <source>Refused: %1</source>
        <translation>拒否されました: %1</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="246"/>
        <location filename="../../app/mainwindow_songs.cpp" line="99"/>
        <source>Stopped</source>
        <translation>停止しました</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="65"/>
        <source>Find a station by its name, genre, tags, country or language</source>
        <translation>名前・ジャンル・タグ・国・言語で放送局を検索します</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="70"/>
        <source>Play a stream address or a playlist</source>
        <translation>ストリームのアドレスまたはプレイリストを再生します</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="298"/>
        <source>Add to favourites</source>
        <translation>お気に入りに追加</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="75"/>
        <source>Add the chosen station to the favourites, or remove it</source>
        <translation>選択した放送局をお気に入りに追加、または削除します</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="88"/>
        <source>Find station</source>
        <translation>放送局を検索</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="103"/>
        <source>Recently played</source>
        <translation>最近再生した放送局</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="104"/>
        <source>Favourites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="493"/>
        <location filename="../../app/mainwindow_find.cpp" line="133"/>
        <location filename="../../app/mainwindow_find.cpp" line="134"/>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="141"/>
        <location filename="../../app/mainwindow_find.cpp" line="142"/>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="223"/>
        <source>The station list cannot be searched.</source>
        <translation>放送局リストを検索できません。</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="298"/>
        <source>Remove from favourites</source>
        <translation>お気に入りから削除</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="303"/>
        <source>Copy stream address</source>
        <translation>ストリームのアドレスをコピー</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="311"/>
        <source>Open home page</source>
        <translation>ホームページを開く</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="322"/>
        <source>The favourites could not be kept: %1</source>
        <translation>お気に入りを保存できませんでした: %1</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="326"/>
        <source>%1 is now among the favourites.</source>
        <translation>%1 をお気に入りに追加しました。</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="327"/>
        <source>%1 is no longer among the favourites.</source>
        <translation>%1 をお気に入りから削除しました。</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="411"/>
        <location filename="../../app/mainwindow_find.cpp" line="479"/>
        <source>The playlist %1 cannot be read: %2</source>
        <translation>プレイリスト %1 を読み込めません: %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="412"/>
        <source>The playlist %1 could not be fetched: %2</source>
        <translation>プレイリスト %1 を取得できませんでした: %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="409"/>
        <source>The playlist %1 holds no http or https stream address.</source>
        <translation>プレイリスト %1 には http または https のストリームアドレスがありません。</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="63"/>
        <source>&amp;Find station...</source>
        <translation>放送局を検索(&amp;F)...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="68"/>
        <source>&amp;Open address...</source>
        <translation>アドレスを開く(&amp;O)...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="73"/>
        <location filename="../../app/mainwindow_find.cpp" line="343"/>
        <source>Add to fa&amp;vourites</source>
        <translation>お気に入りに追加(&amp;V)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="78"/>
        <source>Ex&amp;port favourites...</source>
        <translation>お気に入りをエクスポート(&amp;P)...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="80"/>
        <source>&amp;Import favourites...</source>
        <translation>お気に入りをインポート(&amp;I)...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="115"/>
        <source>Sl&amp;eep timer</source>
        <translation>スリープタイマー(&amp;E)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="120"/>
        <source>&amp;Off</source>
        <translation>オフ(&amp;O)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="120"/>
        <source>&amp;%1 minutes</source>
        <translation>&amp;%1 分</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="187"/>
        <source>Volume: %1%</source>
        <translation>音量: %1%</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="343"/>
        <source>Remove from fa&amp;vourites</source>
        <translation>お気に入りから削除(&amp;V)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="444"/>
        <source>Export favourites</source>
        <translation>お気に入りをエクスポート</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="444"/>
        <source>Playlists (*.m3u)</source>
        <translation>プレイリスト (*.m3u)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="458"/>
        <source>The favourites could not be written to %1: %2</source>
        <translation>お気に入りを %1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="461"/>
        <source>Favourites written to %1: %2</source>
        <translation>お気に入りを %1 に書き込みました: %2 件</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="467"/>
        <source>Import favourites</source>
        <translation>お気に入りをインポート</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="468"/>
        <source>Playlists (*.m3u *.m3u8 *.pls)</source>
        <translation>プレイリスト (*.m3u *.m3u8 *.pls)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="490"/>
        <source>Favourites added from %1: %2</source>
        <translation>%1 からお気に入りに追加しました: %2 件</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="520"/>
        <source>Playback stops in %1 minutes.</source>
        <translation>%1 分後に再生を停止します。</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="75"/>
        <source>&amp;Scheduled recordings...</source>
        <translation>予約録音(&amp;S)...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="76"/>
        <source>Record stations at set times</source>
        <translation>指定した時刻に放送局を録音します</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="82"/>
        <source>&amp;Wishlist...</source>
        <translation>ウィッシュリスト(&amp;W)...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="83"/>
        <source>The songs kept from the stations you watch</source>
        <translation>見張っている局から保存する曲</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="86"/>
        <source>Add playing song to w&amp;ishlist</source>
        <translation>再生中の曲をウィッシュリストに追加(&amp;I)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="87"/>
        <source>Keep this song whenever a watched station plays it</source>
        <translation>見張っている局がこの曲を流したら必ず保存します</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="172"/>
        <source>Caught &quot;%1&quot; from %2: %3</source>
        <translation>%2 から「%1」を保存しました: %3</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="175"/>
        <source>Wishlist song caught</source>
        <translation>ウィッシュリストの曲を保存しました</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="217"/>
        <location filename="../../app/mainwindow_recordings.cpp" line="236"/>
        <source>%1 has no address to record from.</source>
        <translation>%1 には録音できるアドレスがありません。</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="325"/>
        <source>No song title to add to the wishlist.</source>
        <translation>ウィッシュリストに追加できる曲名がありません。</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="329"/>
        <source>The wishlist could not be written: %1</source>
        <translation>ウィッシュリストを書き込めませんでした: %1</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="332"/>
        <source>&quot;%1&quot; is on the wishlist.</source>
        <translation>「%1」はウィッシュリストにあります。</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="367"/>
        <source>The watched stations could not be kept: %1</source>
        <translation>見張る局を保存できませんでした: %1</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="393"/>
        <source>%1 announces no song titles: it cannot be watched for wishlist songs and is no longer watched.</source>
        <translation>%1 は曲名を送りません。ウィッシュリストの曲を見張れないため、見張りをやめました。</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="460"/>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="465"/>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="202"/>
        <source>Record in background</source>
        <translation>バックグラウンドで録音</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_cuts.cpp" line="53"/>
        <source>titles come on time</source>
        <translation>曲名は時間どおりに届きます</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_cuts.cpp" line="54"/>
        <source>titles come %1 s early</source>
        <translation>曲名は %1 秒早く届きます</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_cuts.cpp" line="55"/>
        <source>titles come %1 s late</source>
        <translation>曲名は %1 秒遅れて届きます</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_cuts.cpp" line="65"/>
        <source>Set cut offset...</source>
        <translation>カット位置のずれを設定...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_cuts.cpp" line="71"/>
        <source>Cut offset</source>
        <translation>カット位置のずれ</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_cuts.cpp" line="72"/>
        <source>Seconds from a title to its song&apos;s start (positive when the station&apos;s titles come early, negative when they come late):</source>
        <translation>曲名から曲の始まりまでの秒数 (局の曲名が早く届くときは正、遅れて届くときは負):</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_cuts.cpp" line="78"/>
        <source>Reset cut offset</source>
        <translation>カット位置のずれをリセット</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_cuts.cpp" line="87"/>
        <source>The cut offset could not be kept: %1</source>
        <translation>カット位置のずれを保存できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>Mp4Remux</name>
    <message>
        <location filename="../../recording/mp4remux.cpp" line="153"/>
        <source>the AAC channel configuration is not in the frame headers</source>
        <translation>AAC のチャンネル構成がフレームヘッダーにありません</translation>
    </message>
    <message>
        <location filename="../../recording/mp4remux.cpp" line="160"/>
        <source>the AAC audio configuration changes within the song</source>
        <translation>曲の途中で AAC の音声構成が変わります</translation>
    </message>
    <message>
        <location filename="../../recording/mp4remux.cpp" line="165"/>
        <source>AAC frames with more than one block of audio data</source>
        <translation>複数の音声データブロックを含む AAC フレームがあります</translation>
    </message>
    <message>
        <location filename="../../recording/mp4remux.cpp" line="233"/>
        <source>no AAC audio</source>
        <translation>AAC 音声がありません</translation>
    </message>
    <message>
        <location filename="../../recording/mp4remux.cpp" line="439"/>
        <source>%1 exists already</source>
        <translation>%1 は既に存在します</translation>
    </message>
</context>
<context>
    <name>NowPlaying</name>
    <message>
        <location filename="../../app/nowplaying.cpp" line="120"/>
        <source>● Recording</source>
        <translation>● 録音中</translation>
    </message>
    <message>
        <location filename="../../app/nowplaying.cpp" line="123"/>
        <source>Saved ✓</source>
        <translation>保存しました ✓</translation>
    </message>
    <message>
        <location filename="../../app/nowplaying.cpp" line="126"/>
        <source>Too short, not kept</source>
        <translation>短すぎるため保存しませんでした</translation>
    </message>
    <message>
        <location filename="../../app/nowplaying.cpp" line="140"/>
        <source>Sleep in %1:%2</source>
        <translation>スリープまで %1:%2</translation>
    </message>
    <message>
        <location filename="../../app/nowplaying.cpp" line="179"/>
        <source>Paused, %1 behind live</source>
        <translation>一時停止中、ライブより %1 遅れ</translation>
    </message>
    <message>
        <location filename="../../app/nowplaying.cpp" line="180"/>
        <source>%1 behind live</source>
        <translation>ライブより %1 遅れ</translation>
    </message>
</context>
<context>
    <name>OpenAddress</name>
    <message>
        <location filename="../../directory/openaddress.cpp" line="100"/>
        <source>Enter a stream address, a playlist address or a playlist file.</source>
        <translation>ストリームのアドレス、プレイリストのアドレス、またはプレイリストファイルを入力してください。</translation>
    </message>
    <message>
        <location filename="../../directory/openaddress.cpp" line="112"/>
        <source>The address %1 names no server.</source>
        <translation>アドレス %1 にサーバーが指定されていません。</translation>
    </message>
    <message>
        <location filename="../../directory/openaddress.cpp" line="117"/>
        <source>Only http and https addresses can be played: %1</source>
        <translation>再生できるのは http と https のアドレスだけです: %1</translation>
    </message>
    <message>
        <location filename="../../directory/openaddress.cpp" line="120"/>
        <source>%1 is neither a web address (http://...) nor a playlist file.</source>
        <translation>%1 はウェブアドレス (http://...) でもプレイリストファイルでもありません。</translation>
    </message>
    <message>
        <location filename="../../directory/openaddress.cpp" line="125"/>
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
        <location filename="../../dialogs/optionsdlg.cpp" line="20"/>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="23"/>
        <source>Load album art</source>
        <translation>アルバムアートを読み込む</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="29"/>
        <source>Play stations that answer as web servers (Icecast)</source>
        <translation>ウェブサーバーとして応答する局を再生する (Icecast)</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="30"/>
        <source>Play AAC and HLS stations</source>
        <translation>AAC および HLS の局を再生する</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="37"/>
        <source>Reconnect when a station drops</source>
        <translation>局の接続が切れたら再接続する</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="38"/>
        <source>Write tags into saved songs</source>
        <translation>保存した曲にタグを書き込む</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="39"/>
        <source>Cut songs at MP3 frame boundaries</source>
        <translation>MP3 フレームの境界で曲を区切る</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="45"/>
        <source>Find each song&apos;s true start and end</source>
        <translation>各曲の本当の始まりと終わりを見つける</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="52"/>
        <source>Don&apos;t keep a song already saved</source>
        <translation>保存済みの曲は残さない</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="53"/>
        <source>Show a desktop notification for each new title</source>
        <translation>新しい曲ごとにデスクトップ通知を表示する</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="55"/>
        <source>Image search</source>
        <translation>画像検索</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="74"/>
        <source>Playback</source>
        <translation>再生</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="75"/>
        <source>Recording</source>
        <translation>録音</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="76"/>
        <source>Covers</source>
        <translation>カバー</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="77"/>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="80"/>
        <source>Play Ogg Vorbis and Opus stations</source>
        <translation>Ogg Vorbis と Opus の局を再生する</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="86"/>
        <location filename="../../dialogs/optionsdlg.cpp" line="189"/>
        <source>Music Folder</source>
        <translation>音楽フォルダー</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="87"/>
        <source>Don&apos;t save songs less than (sec)</source>
        <translation>これより短い曲は保存しない (秒)</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="96"/>
        <source>First cover source</source>
        <translation>最初に使うカバーの取得元</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="91"/>
        <source>Look for the silence between songs within (sec)</source>
        <translation>曲間の無音を探す範囲（秒）</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="105"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="115"/>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="32"/>
        <source>.aac files (ADTS)</source>
        <translation>.aac ファイル (ADTS)</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="33"/>
        <source>.m4a files (MP4)</source>
        <translation>.m4a ファイル (MP4)</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="88"/>
        <source>Keep AAC songs as</source>
        <translation>AAC の曲の保存形式</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="83"/>
        <source>Keep running in the notification area when the window closes</source>
        <translation>ウィンドウを閉じても通知領域で動作を続ける</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <location filename="../../playback/player.cpp" line="187"/>
        <source>Paused longer than the buffer holds: its oldest audio is dropped.</source>
        <translation>バッファに収まるより長く一時停止しています。最も古い音声を捨てます。</translation>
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
        <location filename="../../record/recordcommand.cpp" line="312"/>
        <source>Unfinished songs from an earlier run: %1, kept as &quot;NAME.incomplete&quot; files in %2</source>
        <translation>前回の実行で書き終わらなかった曲: %1 件。%2 に「NAME.incomplete」ファイルとして残しました</translation>
    </message>
    <message>
        <location filename="../../directory/openaddress.cpp" line="72"/>
        <source>An HLS playlist (.m3u8) is recorded from its http or https address, not from a file.</source>
        <translation>HLS プレイリスト (.m3u8) はファイルからではなく、http または https のアドレスから録音します。</translation>
    </message>
    <message>
        <location filename="../../directory/openaddress.cpp" line="79"/>
        <source>Not a stream address (http or https) or a .pls or .m3u playlist.</source>
        <translation>ストリームのアドレス (http または https) でも .pls / .m3u プレイリストでもありません。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="374"/>
        <source>The playlist could not be read: %1</source>
        <translation>プレイリストを読み込めませんでした: %1</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="367"/>
        <source>The playlist names no stream address.</source>
        <translation>プレイリストにストリームのアドレスがありません。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="385"/>
        <source>The playlist names the HLS stream %1, which is recorded only with the AAC option (--aac, or &quot;Play AAC and HLS stations&quot; in Tunecatch&apos;s options).</source>
        <translation>プレイリストは HLS ストリーム %1 を指しています。これは AAC オプション (--aac、または Tunecatch のオプションの「AAC および HLS の局を再生する」) を付けたときだけ録音します。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="393"/>
        <source>The playlist names %1, which cannot be recorded.</source>
        <translation>プレイリストにある %1 は録音できません。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="447"/>
        <source>%1: kept &quot;%2&quot; in %3</source>
        <translation>%1: 「%2」を %3 に保存しました</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="442"/>
        <source>(untitled)</source>
        <translation>(タイトルなし)</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="446"/>
        <source>%1: caught &quot;%2&quot; in %3</source>
        <translation>%1: 「%2」を %3 に保存しました</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="460"/>
        <source>%1: cannot record: %2</source>
        <translation>%1: 録音できません: %2</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="473"/>
        <source>%1: stopped: %2</source>
        <translation>%1: 停止しました: %2</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="526"/>
        <source>Recording %1, reconnecting %2, stopped %3; %4 songs kept; %5 MiB received</source>
        <translation>録音中 %1、再接続中 %2、停止 %3、保存した曲 %4、受信 %5 MiB</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="585"/>
        <source>%1: nothing recorded: the folder %2 cannot be written.</source>
        <translation>%1: 何も録音されませんでした: フォルダー %2 に書き込めません。</translation>
    </message>
</context>
<context>
    <name>RecordCommandLine</name>
    <message>
        <location filename="../../record/recordcommand.cpp" line="101"/>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="102"/>
        <source>Show the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="104"/>
        <source>Music folder in which each station gets its folder.</source>
        <translation>各局のフォルダーを作る音楽フォルダー。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="105"/>
        <source>DIR</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="108"/>
        <source>Stop after this long (seconds, or a number with s, m or h).</source>
        <translation>この時間が経ったら停止します (秒数、または s / m / h 付きの数)。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="108"/>
        <source>TIME</source>
        <translation>時間</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="111"/>
        <source>Minimum song length in seconds (5 to 120); shorter songs are not kept.</source>
        <translation>曲の最短の長さ (秒、5〜120)。これより短い曲は保存されません。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="112"/>
        <location filename="../../record/recordcommand.cpp" line="117"/>
        <location filename="../../record/recordcommand.cpp" line="122"/>
        <source>SECONDS</source>
        <translation>秒</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="115"/>
        <source>With frame cuts, cut at the quietest point this many seconds (0 to 10) either side of a title change; 0 is off.</source>
        <translation>フレーム単位の分割で、タイトル変更の前後この秒数 (0〜10) 以内の最も静かな所で分割します。0 はオフです。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="125"/>
        <source>Milliseconds before the first reconnect try; each further try waits twice as long.</source>
        <translation>最初の再接続までのミリ秒。以降の試行は毎回 2 倍待ちます。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="127"/>
        <source>MS</source>
        <translation>ミリ秒</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="136"/>
        <source>Write an ID3v2.4 tag into every kept song.</source>
        <translation>保存する曲すべてに ID3v2.4 タグを書き込みます。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="92"/>
        <source>Taken from Tunecatch&apos;s options: the music folder, the minimum song length, tags, frame cuts and the silence search, skipping duplicates, stations that answer as web servers, AAC and HLS stations and how their songs are kept (.aac or .m4a), reconnecting, and the character set chosen for a station&apos;s titles.</source>
        <translation>Tunecatch のオプションから取るもの: 音楽フォルダー、曲の最短の長さ、タグ、フレーム単位の切り分けと無音の検索、重複のスキップ、ウェブサーバーとして応答する局、AAC と HLS の局とその曲の保存形式 (.aac または .m4a)、再接続、局のタイトルに選んだ文字セット。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="87"/>
        <source>Records internet radio stations into one file per song, without playing them.
Each ADDRESS (a stream address, a .pls or .m3u playlist on the web or in a file, or the web address of an HLS playlist, .m3u8) is recorded into a folder named after its station. The defaults come from Tunecatch&apos;s settings.</source>
        <translation>インターネットラジオ局を再生せずに、曲ごとに 1 ファイルとして録音します。
各 ADDRESS (ストリームのアドレス、ウェブ上またはファイルの .pls / .m3u プレイリスト、または HLS プレイリスト (.m3u8) のウェブアドレス) は局名のフォルダーに録音されます。既定値は Tunecatch の設定から取られます。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="97"/>
        <source>Exit status: 0 when done, 1 for a wrong command line, 2 when an address could not be recorded or a station recorded nothing because its folder cannot be written.</source>
        <translation>終了ステータス: 完了したとき 0、コマンドラインが誤っているとき 1、録音できないアドレスがあったとき、またはフォルダーに書き込めず何も録音しなかった局があったとき 2。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="120"/>
        <source>Start each song this many seconds (-10 to 10) after its title: positive when the station&apos;s titles come early, negative when they come late. Implies --adjust-cuts.</source>
        <translation>各曲を曲名からこの秒数 (-10 から 10) 後に始めます。局の曲名が早く届くときは正、遅れて届くときは負。--adjust-cuts を含みます。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="130"/>
        <source>Keep only the songs this wishlist names: a UTF-8 file with one &quot;Artist - Title&quot;, &quot;Artist&quot; or &quot;* - Title&quot; a line, each optionally followed by words to rule out (&quot;!live&quot;) and &quot;+again&quot; to keep a song kept before; # starts a comment.</source>
        <translation>このウィッシュリストにある曲だけを保存します。1 行に &quot;Artist - Title&quot;、&quot;Artist&quot; または &quot;* - Title&quot; を 1 つ書いた UTF-8 ファイルで、それぞれの後に除外する語 (&quot;!live&quot;) や、保存済みの曲をもう一度保存する &quot;+again&quot; を付けられます。# はコメントの始まりです。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="133"/>
        <source>FILE</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="137"/>
        <source>Write no tags.</source>
        <translation>タグを書き込みません。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="139"/>
        <source>Cut songs at MP3 or AAC (ADTS) frame boundaries.</source>
        <translation>曲を MP3 または AAC (ADTS) フレームの境界で分割します。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="141"/>
        <source>Cut songs exactly where the title changes.</source>
        <translation>曲をタイトルが変わる位置ちょうどで分割します。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="143"/>
        <source>Do not keep a song whose title is saved already.</source>
        <translation>既に保存したタイトルの曲は保存しません。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="145"/>
        <source>Keep songs saved already again.</source>
        <translation>既に保存した曲も再び保存します。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="147"/>
        <source>Also record stations that answer as web servers.</source>
        <translation>Web サーバーとして応答する局も録音します。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="149"/>
        <source>Refuse stations that answer as web servers.</source>
        <translation>Web サーバーとして応答する局は拒否します。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="150"/>
        <source>Connect again when a station drops.</source>
        <translation>局との接続が切れたら再接続します。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="152"/>
        <source>Stop recording a station when it drops.</source>
        <translation>局との接続が切れたらその局の録音を止めます。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="154"/>
        <source>Also record stations that send AAC audio, and HLS stations.</source>
        <translation>AAC 音声を送る局と HLS の局も録音します。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="156"/>
        <source>Refuse stations that send AAC audio, and HLS stations.</source>
        <translation>AAC 音声を送る局と HLS の局を拒否します。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="157"/>
        <source>Keep AAC songs in MP4 files (.m4a).</source>
        <translation>AAC の曲を MP4 ファイル (.m4a) で保存します。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="159"/>
        <source>Keep AAC songs as they are sent (.aac).</source>
        <translation>AAC の曲を送られたまま (.aac) 保存します。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="161"/>
        <source>Find each song&apos;s true start and end, learning each station&apos;s delay between its titles and its songs.</source>
        <translation>局ごとの曲名と曲のずれを学習して、各曲の本当の始まりと終わりを見つけます。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="164"/>
        <source>Cut songs where the titles come.</source>
        <translation>曲名が届いた位置で曲を切ります。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="165"/>
        <source>Also record Ogg Vorbis and Opus stations.</source>
        <translation>Ogg Vorbis と Opus の局も録音します。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="166"/>
        <source>Refuse Ogg Vorbis and Opus stations.</source>
        <translation>Ogg Vorbis と Opus の局を拒否します。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="181"/>
        <source>ADDRESS</source>
        <translation>ADDRESS</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="181"/>
        <source>Stations to record.</source>
        <translation>録音する局。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="181"/>
        <source>ADDRESS...</source>
        <translation>ADDRESS...</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="214"/>
        <source>--min-length takes a number of seconds from 5 to 120.</source>
        <translation>--min-length には 5〜120 の秒数を指定します。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="216"/>
        <source>--silence-search takes a number of seconds from 0 to 10.</source>
        <translation>--silence-search には 0〜10 の秒数を指定します。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="218"/>
        <source>--reconnect-delay takes a number of milliseconds from 1.</source>
        <translation>--reconnect-delay には 1 以上のミリ秒数を指定します。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="225"/>
        <source>--%1 and --%2 cannot be given together.</source>
        <translation>--%1 と --%2 は同時に指定できません。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="236"/>
        <source>--cut-offset takes a number of seconds from -10 to 10.</source>
        <translation>--cut-offset には -10 から 10 までの秒数を指定します。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="238"/>
        <source>--cut-offset and --no-adjust-cuts cannot be given together.</source>
        <translation>--cut-offset と --no-adjust-cuts は同時に指定できません。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="245"/>
        <source>--folder takes a folder.</source>
        <translation>--folder にはフォルダーを指定します。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="251"/>
        <source>--duration takes a time such as 90, 90s, 15m or 2h, more than 0.</source>
        <translation>--duration には 90、90s、15m、2h のような 0 より大きい時間を指定します。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="260"/>
        <source>Cannot read the wishlist %1: %2</source>
        <translation>ウィッシュリスト %1 を読み込めません: %2</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="263"/>
        <source>The wishlist %1 is larger than 16 MiB.</source>
        <translation>ウィッシュリスト %1 は 16 MiB を超えています。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="275"/>
        <source>The wishlist %1 names no song.</source>
        <translation>ウィッシュリスト %1 には曲がありません。</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="280"/>
        <source>No address given.</source>
        <translation>アドレスが指定されていません。</translation>
    </message>
</context>
<context>
    <name>RecordingsDock</name>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="19"/>
        <source>Recordings</source>
        <translation>録音</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="25"/>
        <source>Station</source>
        <translation>放送局</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="25"/>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="25"/>
        <source>Songs</source>
        <translation>曲数</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="25"/>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="25"/>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="67"/>
        <location filename="../../app/recordingsdock.cpp" line="223"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="116"/>
        <source>Connecting...</source>
        <translation>接続しています...</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="119"/>
        <location filename="../../app/recordingsdock.cpp" line="195"/>
        <source>Recording</source>
        <translation>録音中</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="119"/>
        <source>Watching</source>
        <translation>見張り中</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="121"/>
        <source>Reconnecting...</source>
        <translation>再接続中...</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="123"/>
        <source>Stopped</source>
        <translation>停止しました</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="123"/>
        <source>Stopped: %1</source>
        <translation>停止しました: %1</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="146"/>
        <location filename="../../app/recordingsdock.cpp" line="171"/>
        <source>%1, until %2</source>
        <translation>%1、%2まで</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="176"/>
        <location filename="../../app/recordingsdock.cpp" line="231"/>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="224"/>
        <source>Open folder</source>
        <translation>フォルダーを開く</translation>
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
        <location filename="../../dialogs/scheduledlg.cpp" line="24"/>
        <source>No recordings are planned. Choose a station, when to start and how long, then Add.</source>
        <translation>予定された録音はありません。局、開始時刻と長さを選んで「追加」を押してください。</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="35"/>
        <source>A station from the list, or a stream address</source>
        <translation>一覧の放送局、またはストリームのアドレス</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="36"/>
        <source>Station:</source>
        <translation>放送局:</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="39"/>
        <source>Start:</source>
        <translation>開始:</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="43"/>
        <source> min</source>
        <translation> 分</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="44"/>
        <source>Length:</source>
        <translation>長さ:</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="51"/>
        <source>Repeat on:</source>
        <translation>繰り返す曜日:</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="57"/>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="58"/>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="103"/>
        <source>%1 at %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="108"/>
        <source>%1: %2, %3 min</source>
        <translation>%1: %2、%3 分</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="111"/>
        <source>%1 (over)</source>
        <translation>%1 (終了)</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="131"/>
        <source>Choose a station or type its address.</source>
        <translation>放送局を選ぶか、アドレスを入力してください。</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="135"/>
        <source>The schedule could not be kept: %1</source>
        <translation>予約を保存できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>ShoutCastStream</name>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="324"/>
        <source>The station sent a damaged answer (a bad chunk line).</source>
        <translation>局から壊れた応答が届きました（不正なチャンク行）。</translation>
    </message>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="394"/>
        <source>This station answers as a web server. To play it, turn on &quot;Play stations that answer as web servers (Icecast)&quot; in the options.</source>
        <translation>この局はウェブサーバーとして応答しています。再生するには、オプションで「ウェブサーバーとして応答する局を再生する (Icecast)」をオンにしてください。</translation>
    </message>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="397"/>
        <source>This station sends AAC. To play it, turn on &quot;Play AAC and HLS stations&quot; in the options.</source>
        <translation>この局は AAC を送信しています。再生するには、オプションの「AAC および HLS の局を再生する」をオンにしてください。</translation>
    </message>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="403"/>
        <location filename="../../stream/shoutcaststream.cpp" line="443"/>
        <source>This station sends %1, which Tunecatch does not play.</source>
        <translation>この局は %1 を送信しています。Tunecatch はこれを再生しません。</translation>
    </message>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="624"/>
        <source>The station&apos;s certificate was refused: %1</source>
        <translation>局の証明書が拒否されました: %1</translation>
    </message>
</context>
<context>
    <name>SongRecorder</name>
    <message>
        <location filename="../../recording/songrecorder.cpp" line="259"/>
        <location filename="../../recording/songrecorder.cpp" line="364"/>
        <location filename="../../recording/songrecorder.cpp" line="517"/>
        <source>Cannot record &quot;%1&quot;: %2</source>
        <translation>「%1」を録音できません: %2</translation>
    </message>
    <message>
        <location filename="../../recording/songrecorder.cpp" line="333"/>
        <source>Not kept: &quot;%1&quot; is saved already</source>
        <translation>保存しませんでした: 「%1」は保存済みです</translation>
    </message>
    <message>
        <location filename="../../recording/songrecorder.cpp" line="384"/>
        <source>Recorded from %1</source>
        <translation>%1 から録音</translation>
    </message>
    <message>
        <location filename="../../recording/songrecorder.cpp" line="421"/>
        <source>Cannot make an MP4 file of &quot;%1&quot;: %2; kept as AAC</source>
        <translation>「%1」から MP4 ファイルを作成できません: %2。AAC のまま保存しました</translation>
    </message>
</context>
<context>
    <name>SongTags</name>
    <message>
        <location filename="../../recording/songtags.cpp" line="153"/>
        <location filename="../../recording/songtags.cpp" line="204"/>
        <location filename="../../recording/songtags.cpp" line="258"/>
        <source>Cannot tag %1: %2</source>
        <translation>%1 にタグを書き込めません: %2</translation>
    </message>
    <message>
        <location filename="../../recording/songtags.cpp" line="171"/>
        <source>not all of it could be written</source>
        <translation>すべてを書き込めませんでした</translation>
    </message>
    <message>
        <location filename="../../recording/songtags.cpp" line="209"/>
        <source>cannot copy the file</source>
        <translation>ファイルをコピーできません</translation>
    </message>
    <message>
        <location filename="../../recording/songtags.cpp" line="263"/>
        <source>not an Ogg file TagLib can write</source>
        <translation>TagLib が書き込める Ogg ファイルではありません</translation>
    </message>
    <message>
        <location filename="../../recording/songtags.cpp" line="283"/>
        <source>not an MP4 file TagLib can write</source>
        <translation>TagLib が書き込める MP4 ファイルではありません</translation>
    </message>
    <message>
        <location filename="../../recording/songtags.cpp" line="217"/>
        <source>cannot replace the file</source>
        <translation>ファイルを置き換えられません</translation>
    </message>
</context>
<context>
    <name>SongsDock</name>
    <message>
        <location filename="../../app/songsdock.cpp" line="57"/>
        <source>Songs</source>
        <translation>曲</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="66"/>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="66"/>
        <source>Station</source>
        <translation>放送局</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="66"/>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="66"/>
        <source>Kept</source>
        <translation>保存日時</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="73"/>
        <source>Songs you keep appear here.</source>
        <translation>保存した曲がここに表示されます。</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="80"/>
        <source>Open &amp;music folder</source>
        <translation>音楽フォルダーを開く(&amp;M)</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="81"/>
        <source>Open the folder the songs are kept in</source>
        <translation>曲が保存されているフォルダーを開きます</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="252"/>
        <location filename="../../app/songsdock.cpp" line="263"/>
        <source>Delete song</source>
        <translation>曲の削除</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="253"/>
        <source>Delete &quot;%1&quot; from the music folder?</source>
        <translation>「%1」を音楽フォルダーから削除しますか?</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="255"/>
        <location filename="../../app/songsdock.cpp" line="295"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="256"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="264"/>
        <source>The song could not be deleted: %1</source>
        <translation>曲を削除できませんでした: %1</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="286"/>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="287"/>
        <source>Show in folder</source>
        <translation>フォルダーで表示</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="289"/>
        <source>Add to wishlist</source>
        <translation>ウィッシュリストに追加</translation>
    </message>
</context>
<context>
    <name>StationListModel</name>
    <message>
        <location filename="../../directory/stationdirectory.cpp" line="77"/>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
</context>
<context>
    <name>StationRecording</name>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="65"/>
        <location filename="../../engine/stationrecording.cpp" line="121"/>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="56"/>
        <source>The station closed the connection.</source>
        <translation>局が接続を閉じました。</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="150"/>
        <source>The station&apos;s host was not found.</source>
        <translation>局のホストが見つかりませんでした。</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="152"/>
        <source>The station&apos;s answer was refused: it is not an MP3 stream that can be recorded.</source>
        <translation>局の応答を拒否しました: 録音できる MP3 ストリームではありません。</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="155"/>
        <source>Could not connect to the station.</source>
        <translation>局に接続できませんでした。</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="156"/>
        <source>The station did not answer with a stream.</source>
        <translation>局はストリームで応答しませんでした。</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="311"/>
        <source>The station announces no titles: it cannot be watched for wishlist songs.</source>
        <translation>この局は曲名を送りません。ウィッシュリストの曲を見張ることはできません。</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="53"/>
        <source>Gave up reconnecting.</source>
        <translation>再接続をあきらめました。</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="299"/>
        <source>The station sends neither MP3 nor AAC audio.</source>
        <translation>局は MP3 でも AAC でもない音声を送っています。</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="304"/>
        <source>The station sends AAC audio, which is recorded only with the AAC option.</source>
        <translation>局は AAC 音声を送っています。AAC は AAC オプションを付けたときだけ録音します。</translation>
    </message>
</context>
<context>
    <name>StationStream</name>
    <message>
        <location filename="../../stream/stationstream.cpp" line="5"/>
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
<context>
    <name>Wishlist</name>
    <message>
        <location filename="../../directory/wishlist.cpp" line="125"/>
        <source>The line is not UTF-8 text.</source>
        <translation>この行は UTF-8 のテキストではありません。</translation>
    </message>
    <message>
        <location filename="../../directory/wishlist.cpp" line="145"/>
        <source>&quot;%1&quot; excludes no word.</source>
        <translation>「%1」は除外する語を含みません。</translation>
    </message>
    <message>
        <location filename="../../directory/wishlist.cpp" line="163"/>
        <source>The line names no artist or title to look for.</source>
        <translation>この行には探すアーティストも曲名もありません。</translation>
    </message>
    <message>
        <location filename="../../directory/wishlist.cpp" line="165"/>
        <source>The artist &quot;%1&quot; holds no word to look for.</source>
        <translation>アーティスト「%1」には探せる語がありません。</translation>
    </message>
    <message>
        <location filename="../../directory/wishlist.cpp" line="167"/>
        <source>The title &quot;%1&quot; holds no word to look for.</source>
        <translation>曲名「%1」には探せる語がありません。</translation>
    </message>
</context>
<context>
    <name>WishlistDlg</name>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="25"/>
        <source>Wishlist</source>
        <translation>ウィッシュリスト</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="27"/>
        <source>Songs kept from the stations you watch: &quot;Artist - Title&quot;, &quot;Artist&quot; for every song by the artist, &quot;* - Title&quot; for the title by anyone. &quot;!word&quot; rules a title out, &quot;+again&quot; keeps a song kept before.</source>
        <translation>見張っている局から保存する曲: &quot;Artist - Title&quot;、アーティストのすべての曲なら &quot;Artist&quot;、誰の曲でもその曲名なら &quot;* - Title&quot;。&quot;!語&quot; はその曲を除外し、&quot;+again&quot; は保存済みの曲をもう一度保存します。</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="39"/>
        <source>Artist - Title !live</source>
        <translation>アーティスト - 曲名 !live</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="40"/>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="41"/>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="42"/>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="53"/>
        <source>&amp;Import...</source>
        <translation>読み込み(&amp;I)...</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="54"/>
        <source>&amp;Export...</source>
        <translation>書き出し(&amp;E)...</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="103"/>
        <source>Type one entry, such as &quot;Artist - Title&quot;.</source>
        <translation>&quot;アーティスト - 曲名&quot; のような項目を 1 つ入力してください。</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="116"/>
        <location filename="../../dialogs/wishlistdlg.cpp" line="132"/>
        <source>The wishlist could not be written: %1</source>
        <translation>ウィッシュリストを書き込めませんでした: %1</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="143"/>
        <source>Cannot read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="147"/>
        <source>%1 is larger than 16 MiB: it is no wishlist.</source>
        <translation>%1 は 16 MiB を超えています。ウィッシュリストではありません。</translation>
    </message>
    <message numerus="yes">
        <location filename="../../dialogs/wishlistdlg.cpp" line="154"/>
        <source>%n entries imported.</source>
        <translation>
            <numerusform>%n 件を読み込みました。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="156"/>
        <source>Line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="169"/>
        <source>Cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="172"/>
        <source>Wishlist written to %1</source>
        <translation>ウィッシュリストを %1 に書き出しました</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="179"/>
        <source>Import wishlist</source>
        <translation>ウィッシュリストの読み込み</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="181"/>
        <location filename="../../dialogs/wishlistdlg.cpp" line="192"/>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>テキスト ファイル (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="189"/>
        <source>Export wishlist</source>
        <translation>ウィッシュリストの書き出し</translation>
    </message>
</context>
</TS>
