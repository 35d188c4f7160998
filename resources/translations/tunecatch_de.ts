<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AudioEngine</name>
    <message>
        <location filename="../../engine/audioengine_rewind.cpp" line="25"/>
        <source>Nothing is kept to save from: the station plays without a buffer.</source>
        <translation>Es ist nichts zum Speichern vorhanden: Der Sender spielt ohne Puffer.</translation>
    </message>
    <message>
        <location filename="../../engine/audioengine_rewind.cpp" line="39"/>
        <source>The song is no longer whole in the buffer.</source>
        <translation>Der Titel ist nicht mehr vollständig im Puffer.</translation>
    </message>
    <message>
        <location filename="../../engine/audioengine_rewind.cpp" line="40"/>
        <source>The previous song is no longer whole in the buffer.</source>
        <translation>Der vorige Titel ist nicht mehr vollständig im Puffer.</translation>
    </message>
    <message>
        <location filename="../../engine/audioengine_rewind.cpp" line="64"/>
        <source>&quot;%1&quot; is shorter than the minimum length and was not saved.</source>
        <translation>„%1“ ist kürzer als die Mindestlänge und wurde nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>Genre</name>
    <message>
        <location filename="../../app/genrenames.h" line="8"/>
        <source>Alternative</source>
        <translation>Alternative</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="9"/>
        <source>Adult Alternative</source>
        <translation>Adult Alternative</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="10"/>
        <source>Britpop</source>
        <translation>Britpop</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="11"/>
        <source>Classic Alternative</source>
        <translation>Alternative-Klassiker</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="12"/>
        <location filename="../../app/genrenames.h" line="208"/>
        <source>College</source>
        <translation>College Rock</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="13"/>
        <source>Dancepunk</source>
        <translation>Dance-Punk</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="14"/>
        <source>Dream Pop</source>
        <translation>Dream Pop</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="15"/>
        <source>Emo</source>
        <translation>Emo</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="16"/>
        <source>Goth</source>
        <translation>Gothic</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="17"/>
        <source>Grunge</source>
        <translation>Grunge</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="18"/>
        <source>Hardcore</source>
        <translation>Hardcore</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="19"/>
        <source>Indie Pop</source>
        <translation>Indie-Pop</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="20"/>
        <source>Indie Rock</source>
        <translation>Indie-Rock</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="21"/>
        <source>Industrial</source>
        <translation>Industrial</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="22"/>
        <source>Lo-Fi</source>
        <translation>Lo-Fi</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="23"/>
        <source>Modern Rock</source>
        <translation>Modern Rock</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="24"/>
        <source>New Wave</source>
        <translation>New Wave</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="25"/>
        <source>Noise Pop</source>
        <translation>Noise Pop</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="26"/>
        <source>Post-Punk</source>
        <translation>Post-Punk</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="27"/>
        <source>Power Pop</source>
        <translation>Power Pop</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="28"/>
        <source>Punk</source>
        <translation>Punk</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="29"/>
        <source>Ska</source>
        <translation>Ska</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="30"/>
        <source>Xtreme</source>
        <translation>Extrem</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="31"/>
        <source>Blues</source>
        <translation>Blues</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="32"/>
        <source>Acoustic Blues</source>
        <translation>Akustik-Blues</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="33"/>
        <source>Cajun/Zydeco</source>
        <translation>Cajun/Zydeco</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="34"/>
        <source>Chicago Blues</source>
        <translation>Chicago Blues</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="35"/>
        <source>Contemporary Blues</source>
        <translation>Moderner Blues</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="36"/>
        <source>Country Blues</source>
        <translation>Country Blues</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="37"/>
        <source>Delta Blues</source>
        <translation>Delta Blues</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="38"/>
        <source>Electric Blues</source>
        <translation>Electric Blues</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="39"/>
        <source>Classical</source>
        <translation>Klassik</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="40"/>
        <source>Baroque</source>
        <translation>Barock</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="41"/>
        <source>Chamber</source>
        <translation>Kammermusik</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="42"/>
        <source>Choral</source>
        <translation>Chormusik</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="43"/>
        <source>Classical Period</source>
        <translation>Wiener Klassik</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="44"/>
        <source>Early Classical</source>
        <translation>Frühklassik</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="45"/>
        <source>Impressionist</source>
        <translation>Impressionismus</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="46"/>
        <source>Modern</source>
        <translation>Moderne</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="47"/>
        <source>Opera</source>
        <translation>Oper</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="48"/>
        <source>Piano</source>
        <translation>Klavier</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="49"/>
        <source>Romantic</source>
        <translation>Romantik</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="50"/>
        <source>Symphony</source>
        <translation>Sinfonik</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="51"/>
        <source>Country</source>
        <translation>Country</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="52"/>
        <source>Alt-Country</source>
        <translation>Alt-Country</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="53"/>
        <source>Americana</source>
        <translation>Americana</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="54"/>
        <source>Bluegrass</source>
        <translation>Bluegrass</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="55"/>
        <source>Classic Country</source>
        <translation>Classic Country</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="56"/>
        <source>Contemporary Bluegrass</source>
        <translation>Moderner Bluegrass</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="57"/>
        <source>Contemporary Country</source>
        <translation>Modern Country</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="58"/>
        <source>Honky Tonk</source>
        <translation>Honky Tonk</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="59"/>
        <source>Hot Country Hits</source>
        <translation>Aktuelle Country-Hits</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="60"/>
        <source>Western</source>
        <translation>Western</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="61"/>
        <source>Decades</source>
        <translation>Jahrzehnte</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="62"/>
        <source>30s</source>
        <translation>30er</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="63"/>
        <source>40s</source>
        <translation>40er</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="64"/>
        <source>50s</source>
        <translation>50er</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="65"/>
        <source>60s</source>
        <translation>60er</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="66"/>
        <source>70s</source>
        <translation>70er</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="67"/>
        <source>80s</source>
        <translation>80er</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="68"/>
        <source>90s</source>
        <translation>90er</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="69"/>
        <source>Easy Listening</source>
        <translation>Easy Listening</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="70"/>
        <source>Exotica</source>
        <translation>Exotica</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="71"/>
        <source>Light Rock</source>
        <translation>Light Rock</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="72"/>
        <source>Lounge</source>
        <translation>Lounge</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="73"/>
        <source>Orchestral Pop</source>
        <translation>Orchester-Pop</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="74"/>
        <source>Polka</source>
        <translation>Polka</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="75"/>
        <source>Space Age Pop</source>
        <translation>Space Age Pop</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="76"/>
        <source>Electronic</source>
        <translation>Electronic</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="77"/>
        <source>Acid House</source>
        <translation>Acid House</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="78"/>
        <source>Ambient</source>
        <translation>Ambient</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="79"/>
        <source>Big Beat</source>
        <translation>Big Beat</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="80"/>
        <source>Breakbeat</source>
        <translation>Breakbeat</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="81"/>
        <source>Dance</source>
        <translation>Dance</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="82"/>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="83"/>
        <source>Disco</source>
        <translation>Disco</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="84"/>
        <source>Downtempo</source>
        <translation>Downtempo</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="85"/>
        <source>Drum and Bass</source>
        <translation>Drum and Bass</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="86"/>
        <source>Electro</source>
        <translation>Electro</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="87"/>
        <source>Garage</source>
        <translation>Garage</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="88"/>
        <source>Hard House</source>
        <translation>Hard House</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="89"/>
        <source>House</source>
        <translation>House</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="90"/>
        <source>IDM</source>
        <translation>IDM</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="91"/>
        <source>Jungle</source>
        <translation>Jungle</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="92"/>
        <source>Progressive</source>
        <translation>Progressive</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="93"/>
        <source>Techno</source>
        <translation>Techno</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="94"/>
        <source>Trance</source>
        <translation>Trance</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="95"/>
        <source>Tribal</source>
        <translation>Tribal</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="96"/>
        <source>Trip Hop</source>
        <translation>Trip-Hop</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="97"/>
        <source>Folk</source>
        <translation>Folk</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="98"/>
        <source>Alternative Folk</source>
        <translation>Alternative Folk</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="99"/>
        <source>Contemporary Folk</source>
        <translation>Moderner Folk</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="100"/>
        <source>Folk Rock</source>
        <translation>Folk-Rock</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="101"/>
        <source>New Acoustic</source>
        <translation>New Acoustic</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="102"/>
        <source>Traditional Folk</source>
        <translation>Traditioneller Folk</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="103"/>
        <source>World Folk</source>
        <translation>Folk aus aller Welt</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="104"/>
        <source>Inspirational</source>
        <translation>Religiöse Musik</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="105"/>
        <source>Christian</source>
        <translation>Christliche Musik</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="106"/>
        <source>Christian Metal</source>
        <translation>Christian Metal</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="107"/>
        <source>Christian Rap</source>
        <translation>Christian Rap</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="108"/>
        <source>Christian Rock</source>
        <translation>Christian Rock</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="109"/>
        <source>Classic Christian</source>
        <translation>Christliche Klassiker</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="110"/>
        <source>Contemporary Gospel</source>
        <translation>Contemporary Gospel</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="111"/>
        <source>Gospel</source>
        <translation>Gospel</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="112"/>
        <source>Praise/Worship</source>
        <translation>Lobpreis/Anbetung</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="113"/>
        <source>Sermons/Services</source>
        <translation>Predigten/Gottesdienste</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="114"/>
        <source>Southern Gospel</source>
        <translation>Southern Gospel</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="115"/>
        <source>Traditional Gospel</source>
        <translation>Traditioneller Gospel</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="116"/>
        <source>International</source>
        <translation>International</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="117"/>
        <source>African</source>
        <translation>Afrikanisch</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="118"/>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="119"/>
        <source>Asian</source>
        <translation>Asiatisch</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="120"/>
        <source>Bollywood</source>
        <translation>Bollywood</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="121"/>
        <source>Brazilian</source>
        <translation>Brasilianisch</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="122"/>
        <source>Caribbean</source>
        <translation>Karibisch</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="123"/>
        <source>Celtic</source>
        <translation>Keltisch</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="124"/>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="125"/>
        <source>European</source>
        <translation>Europäisch</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="126"/>
        <source>Filipino</source>
        <translation>Philippinisch</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="127"/>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="128"/>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="129"/>
        <source>Hawaiian/Pacific</source>
        <translation>Hawaii/Pazifik</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="130"/>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="131"/>
        <source>Indian</source>
        <translation>Indisch</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="132"/>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="133"/>
        <source>Jewish</source>
        <translation>Jüdisch</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="134"/>
        <source>Klezmer</source>
        <translation>Klezmer</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="135"/>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="136"/>
        <source>Mediterranean</source>
        <translation>Mediterran</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="137"/>
        <source>Middle Eastern</source>
        <translation>Naher Osten</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="138"/>
        <source>North American</source>
        <translation>Nordamerikanisch</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="139"/>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="140"/>
        <source>Soca</source>
        <translation>Soca</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="141"/>
        <source>South American</source>
        <translation>Südamerikanisch</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="142"/>
        <source>Tamil</source>
        <translation>Tamil</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="143"/>
        <source>Worldbeat</source>
        <translation>Worldbeat</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="144"/>
        <source>Zouk</source>
        <translation>Zouk</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="145"/>
        <source>Jazz</source>
        <translation>Jazz</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="146"/>
        <source>Acid Jazz</source>
        <translation>Acid Jazz</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="147"/>
        <source>Avant Garde</source>
        <translation>Avantgarde</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="148"/>
        <source>Big Band</source>
        <translation>Big Band</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="149"/>
        <source>Bop</source>
        <translation>Bebop</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="150"/>
        <source>Classic Jazz</source>
        <translation>Klassischer Jazz</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="151"/>
        <source>Cool Jazz</source>
        <translation>Cool Jazz</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="152"/>
        <source>Fusion</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="153"/>
        <source>Hard Bop</source>
        <translation>Hard Bop</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="154"/>
        <source>Latin Jazz</source>
        <translation>Latin Jazz</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="155"/>
        <source>Smooth Jazz</source>
        <translation>Smooth Jazz</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="156"/>
        <source>Swing</source>
        <translation>Swing</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="157"/>
        <source>Vocal Jazz</source>
        <translation>Vocal Jazz</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="158"/>
        <source>World Fusion</source>
        <translation>World Fusion</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="159"/>
        <source>Latin</source>
        <translation>Latin</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="160"/>
        <source>Bachata</source>
        <translation>Bachata</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="161"/>
        <source>Banda</source>
        <translation>Banda</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="162"/>
        <source>Bossa Nova</source>
        <translation>Bossa Nova</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="163"/>
        <source>Cumbia</source>
        <translation>Cumbia</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="164"/>
        <source>Latin Dance</source>
        <translation>Latin Dance</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="165"/>
        <source>Latin Pop</source>
        <translation>Latin Pop</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="166"/>
        <source>Latin Rap/Hip-Hop</source>
        <translation>Latin Rap/Hip-Hop</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="167"/>
        <source>Latin Rock</source>
        <translation>Latin Rock</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="168"/>
        <source>Mariachi</source>
        <translation>Mariachi</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="169"/>
        <source>Merengue</source>
        <translation>Merengue</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="170"/>
        <source>Ranchera</source>
        <translation>Ranchera</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="171"/>
        <source>Reggaeton</source>
        <translation>Reggaeton</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="172"/>
        <source>Regional Mexican</source>
        <translation>Mexikanische Regionalmusik</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="173"/>
        <source>Salsa</source>
        <translation>Salsa</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="174"/>
        <source>Tango</source>
        <translation>Tango</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="175"/>
        <source>Tejano</source>
        <translation>Tejano</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="176"/>
        <source>Tropicalia</source>
        <translation>Tropicália</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="177"/>
        <source>Metal</source>
        <translation>Metal</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="178"/>
        <source>Black Metal</source>
        <translation>Black Metal</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="179"/>
        <source>Classic Metal</source>
        <translation>Classic Metal</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="180"/>
        <source>Extreme Metal</source>
        <translation>Extreme Metal</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="181"/>
        <source>Grindcore</source>
        <translation>Grindcore</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="182"/>
        <source>Hair Metal</source>
        <translation>Hair Metal</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="183"/>
        <source>Heavy Metal</source>
        <translation>Heavy Metal</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="184"/>
        <source>Metalcore</source>
        <translation>Metalcore</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="185"/>
        <source>Power Metal</source>
        <translation>Power Metal</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="186"/>
        <source>Progressive Metal</source>
        <translation>Progressive Metal</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="187"/>
        <source>Rap Metal</source>
        <translation>Rap Metal</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="188"/>
        <source>Misc</source>
        <translation>Verschiedenes</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="189"/>
        <source>New Age</source>
        <translation>New Age</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="190"/>
        <source>Environmental</source>
        <translation>Naturklänge</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="191"/>
        <source>Ethnic Fusion</source>
        <translation>Ethno-Fusion</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="192"/>
        <source>Healing</source>
        <translation>Heilende Klänge</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="193"/>
        <source>Meditation</source>
        <translation>Meditation</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="194"/>
        <source>Spiritual</source>
        <translation>Spirituelle Musik</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="195"/>
        <source>Pop</source>
        <translation>Pop</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="196"/>
        <source>Adult Contemporary</source>
        <translation>Adult Contemporary</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="197"/>
        <source>Barbershop</source>
        <translation>Barbershop</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="198"/>
        <source>Bubblegum Pop</source>
        <translation>Bubblegum Pop</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="199"/>
        <source>Dance Pop</source>
        <translation>Dance-Pop</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="200"/>
        <source>Idols</source>
        <translation>Idole</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="201"/>
        <source>JPOP</source>
        <translation>J-Pop</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="202"/>
        <source>Oldies</source>
        <translation>Oldies</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="203"/>
        <source>Soft Rock</source>
        <translation>Soft Rock</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="204"/>
        <source>Teen Pop</source>
        <translation>Teen-Pop</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="205"/>
        <source>Top 40</source>
        <translation>Top 40</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="206"/>
        <source>World Pop</source>
        <translation>Pop aus aller Welt</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="207"/>
        <source>Public Radio</source>
        <translation>Öffentlicher Rundfunk</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="209"/>
        <location filename="../../app/genrenames.h" line="280"/>
        <source>News</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="210"/>
        <location filename="../../app/genrenames.h" line="286"/>
        <source>Sports</source>
        <translation>Sport</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="211"/>
        <location filename="../../app/genrenames.h" line="274"/>
        <source>Talk</source>
        <translation>Talk</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="212"/>
        <source>R&amp;B/Urban</source>
        <translation>R&amp;B/Urban</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="213"/>
        <source>Classic R&amp;B</source>
        <translation>Klassischer R&amp;B</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="214"/>
        <source>Contemporary R&amp;B</source>
        <translation>Contemporary R&amp;B</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="215"/>
        <source>Doo Wop</source>
        <translation>Doo-Wop</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="216"/>
        <source>Funk</source>
        <translation>Funk</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="217"/>
        <source>Motown</source>
        <translation>Motown</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="218"/>
        <source>Neo-Soul</source>
        <translation>Neo-Soul</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="219"/>
        <source>Quiet Storm</source>
        <translation>Quiet Storm</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="220"/>
        <source>Soul</source>
        <translation>Soul</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="221"/>
        <source>Urban Contemporary</source>
        <translation>Urban Contemporary</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="222"/>
        <source>Rap</source>
        <translation>Rap</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="223"/>
        <source>Alternative Rap</source>
        <translation>Alternative Rap</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="224"/>
        <source>Dirty South</source>
        <translation>Dirty South</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="225"/>
        <source>East Coast Rap</source>
        <translation>East Coast Rap</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="226"/>
        <source>Freestyle</source>
        <translation>Freestyle</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="227"/>
        <source>Gangsta Rap</source>
        <translation>Gangsta-Rap</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="228"/>
        <source>Hip Hop</source>
        <translation>Hip-Hop</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="229"/>
        <source>Mixtapes</source>
        <translation>Mixtapes</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="230"/>
        <source>Old School</source>
        <translation>Old School</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="231"/>
        <source>Turntablism</source>
        <translation>Turntablism</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="232"/>
        <source>Underground Hip-Hop</source>
        <translation>Underground Hip-Hop</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="233"/>
        <source>West Coast Rap</source>
        <translation>West Coast Rap</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="234"/>
        <source>Reggae</source>
        <translation>Reggae</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="235"/>
        <source>Contemporary Reggae</source>
        <translation>Moderner Reggae</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="236"/>
        <source>Dancehall</source>
        <translation>Dancehall</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="237"/>
        <source>Dub</source>
        <translation>Dub</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="238"/>
        <source>Pop-Reggae</source>
        <translation>Pop-Reggae</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="239"/>
        <source>Ragga</source>
        <translation>Ragga</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="240"/>
        <source>Reggae Roots</source>
        <translation>Roots Reggae</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="241"/>
        <source>Rock Steady</source>
        <translation>Rocksteady</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="242"/>
        <source>Rock</source>
        <translation>Rock</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="243"/>
        <source>Adult Album Alternative</source>
        <translation>Adult Album Alternative</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="244"/>
        <source>British Invasion</source>
        <translation>British Invasion</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="245"/>
        <source>Classic Rock</source>
        <translation>Classic Rock</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="246"/>
        <source>Garage Rock</source>
        <translation>Garage Rock</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="247"/>
        <source>Glam</source>
        <translation>Glam Rock</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="248"/>
        <source>Hard Rock</source>
        <translation>Hard Rock</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="249"/>
        <source>Jam Bands</source>
        <translation>Jam Bands</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="250"/>
        <source>Piano Rock</source>
        <translation>Piano Rock</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="251"/>
        <source>Prog Rock</source>
        <translation>Prog Rock</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="252"/>
        <source>Psychedelic</source>
        <translation>Psychedelic</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="253"/>
        <source>Rock &amp; Roll</source>
        <translation>Rock ’n’ Roll</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="254"/>
        <source>Rockabilly</source>
        <translation>Rockabilly</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="255"/>
        <source>Singer/Songwriter</source>
        <translation>Singer-Songwriter</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="256"/>
        <source>Surf</source>
        <translation>Surf</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="257"/>
        <source>Seasonal/Holiday</source>
        <translation>Saison/Feiertage</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="258"/>
        <source>Anniversary</source>
        <translation>Jubiläum</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="259"/>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="260"/>
        <source>Christmas</source>
        <translation>Weihnachten</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="261"/>
        <source>Halloween</source>
        <translation>Halloween</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="262"/>
        <source>Hanukkah</source>
        <translation>Chanukka</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="263"/>
        <source>Honeymoon</source>
        <translation>Flitterwochen</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="264"/>
        <source>Kwanzaa</source>
        <translation>Kwanzaa</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="265"/>
        <source>Valentine</source>
        <translation>Valentinstag</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="266"/>
        <source>Wedding</source>
        <translation>Hochzeit</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="267"/>
        <source>Winter</source>
        <translation>Winter</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="268"/>
        <source>Soundtracks</source>
        <translation>Soundtracks</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="269"/>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="270"/>
        <source>Kids</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="271"/>
        <source>Original Score</source>
        <translation>Filmmusik</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="272"/>
        <source>Showtunes</source>
        <translation>Musicals</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="273"/>
        <source>Video Game Music</source>
        <translation>Videospielmusik</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="275"/>
        <source>BlogTalk</source>
        <translation>BlogTalk</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="276"/>
        <source>Comedy</source>
        <translation>Comedy</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="277"/>
        <source>Community</source>
        <translation>Bürgerradio</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="278"/>
        <source>Educational</source>
        <translation>Bildung</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="279"/>
        <source>Government</source>
        <translation>Regierung</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="281"/>
        <source>Old Time Radio</source>
        <translation>Radio-Klassiker</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="282"/>
        <source>Other Talk</source>
        <translation>Sonstige Talks</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="283"/>
        <source>Political</source>
        <translation>Politik</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="284"/>
        <source>Scanner</source>
        <translation>Funkscanner</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="285"/>
        <source>Spoken Word</source>
        <translation>Gesprochenes Wort</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="287"/>
        <source>Technology</source>
        <translation>Technik</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="288"/>
        <source>Themes</source>
        <translation>Themen</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="289"/>
        <source>Adult</source>
        <translation>Für Erwachsene</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="290"/>
        <source>Best Of</source>
        <translation>Best of</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="291"/>
        <source>Chill</source>
        <translation>Chill</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="292"/>
        <source>Eclectic</source>
        <translation>Eklektisch</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="293"/>
        <source>Experimental</source>
        <translation>Experimentell</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="294"/>
        <source>Female</source>
        <translation>Sängerinnen</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="295"/>
        <source>Heartache</source>
        <translation>Herzschmerz</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="296"/>
        <source>Instrumental</source>
        <translation>Instrumental</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="297"/>
        <source>LGBT</source>
        <translation>LGBT</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="298"/>
        <source>Love/Romance</source>
        <translation>Liebe/Romantik</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="299"/>
        <source>Party Mix</source>
        <translation>Party-Mix</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="300"/>
        <source>Patriotic</source>
        <translation>Patriotisch</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="301"/>
        <source>Rainy Day Mix</source>
        <translation>Regentag-Mix</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="302"/>
        <source>Reality</source>
        <translation>Reality</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="303"/>
        <source>Sexy</source>
        <translation>Sexy</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="304"/>
        <source>Shuffle</source>
        <translation>Zufallsmix</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="305"/>
        <source>Travel Mix</source>
        <translation>Reise-Mix</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="306"/>
        <source>Tribute</source>
        <translation>Tribute</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="307"/>
        <source>Trippy</source>
        <translation>Trippy</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="308"/>
        <source>Work Mix</source>
        <translation>Arbeits-Mix</translation>
    </message>
</context>
<context>
    <name>HeardDock</name>
    <message>
        <location filename="../../app/hearddock.cpp" line="12"/>
        <source>Heard</source>
        <translation>Gehört</translation>
    </message>
    <message>
        <location filename="../../app/hearddock.cpp" line="20"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location filename="../../app/hearddock.cpp" line="20"/>
        <source>Station</source>
        <translation>Sender</translation>
    </message>
    <message>
        <location filename="../../app/hearddock.cpp" line="20"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location filename="../../app/hearddock.cpp" line="49"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location filename="../../app/hearddock.cpp" line="50"/>
        <source>Save this song whole, from its title to the next</source>
        <translation>Diesen Titel vollständig speichern, von seiner Ansage bis zur nächsten</translation>
    </message>
    <message>
        <location filename="../../app/hearddock.cpp" line="62"/>
        <source>Add to wishlist</source>
        <translation>Zur Wunschliste hinzufügen</translation>
    </message>
    <message>
        <location filename="../../app/hearddock.cpp" line="87"/>
        <source>Partly out of the buffer</source>
        <translation>Teilweise nicht mehr im Puffer</translation>
    </message>
    <message>
        <location filename="../../app/hearddock.cpp" line="94"/>
        <source>No longer in the buffer</source>
        <translation>Nicht mehr im Puffer</translation>
    </message>
</context>
<context>
    <name>HlsStream</name>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="237"/>
        <source>The HLS station&apos;s playlist was reloaded %1 times in a row without pause and brought no new audio; the station was stopped.</source>
        <translation>Die Playlist des HLS-Senders wurde %1-mal hintereinander ohne Pause neu geladen und brachte keinen neuen Ton; der Sender wurde angehalten.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="324"/>
        <source>The HLS playlist names itself as one of its variants.</source>
        <translation>Die HLS-Playlist nennt sich selbst als eine ihrer Varianten.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="328"/>
        <source>The HLS master playlist names another master playlist; only one level of master playlists is played.</source>
        <translation>Die HLS-Master-Playlist nennt eine weitere Master-Playlist; abgespielt wird nur eine Ebene von Master-Playlists.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="396"/>
        <location filename="../../stream/hlsdemuxer.cpp" line="450"/>
        <source>The HLS station could not be opened: %1</source>
        <translation>Der HLS-Sender konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="439"/>
        <source>The HLS playlist names an address that is neither http nor https: %1</source>
        <translation>Die HLS-Wiedergabeliste nennt eine Adresse, die weder http noch https ist: %1</translation>
    </message>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="445"/>
        <source>The HLS station did not answer for %1 seconds.</source>
        <translation>Der HLS-Sender hat %1 Sekunden lang nicht geantwortet.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="480"/>
        <source>The HLS station sends no AAC audio.</source>
        <translation>Der HLS-Sender sendet kein AAC-Audio.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="529"/>
        <source>The HLS station&apos;s playlist brought no new audio for %1 seconds.</source>
        <translation>Die Playlist des HLS-Senders brachte %1 Sekunden lang keinen neuen Ton.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="535"/>
        <source>The HLS station sent no audio for %1 seconds.</source>
        <translation>Der HLS-Sender hat %1 Sekunden lang kein Audio gesendet.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="538"/>
        <source>The HLS station ended its stream.</source>
        <translation>Der HLS-Sender hat seinen Stream beendet.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="542"/>
        <source>The HLS stream broke off: %1</source>
        <translation>Der HLS-Stream ist abgebrochen: %1</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="54"/>
        <source>Only http and https addresses can be played as HLS: %1</source>
        <translation>Als HLS lassen sich nur http- und https-Adressen abspielen: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="184"/>
        <source>Title encoding</source>
        <translation>Zeichensatz der Titel</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="197"/>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="204"/>
        <source>Watch for wishlist songs</source>
        <translation>Auf Wunschlisten-Titel achten</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="208"/>
        <source>Watch all favourites</source>
        <translation>Alle Favoriten beobachten</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="216"/>
        <source>The title encoding could not be kept: %1</source>
        <translation>Der Zeichensatz der Titel konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="212"/>
        <source>Unfinished songs from an earlier run: %1, kept as &quot;NAME.incomplete&quot; files in %2</source>
        <translation>Unvollendete Titel aus einem früheren Lauf: %1, als Dateien „NAME.incomplete“ behalten in %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="264"/>
        <source>Reconnecting...</source>
        <translation>Neu verbinden...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="427"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="429"/>
        <source>Exit the application</source>
        <translation>Die Anwendung beenden</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="432"/>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="433"/>
        <source>Show the application&apos;s About box</source>
        <translation>Informationen über die Anwendung anzeigen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="436"/>
        <source>&amp;Options</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="437"/>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="440"/>
        <location filename="../../app/mainwindow.cpp" line="526"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="442"/>
        <source>Show the application&apos;s Help</source>
        <translation>Die Hilfe zur Anwendung anzeigen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="445"/>
        <source>&amp;Auto Record</source>
        <translation>&amp;Automatisch aufnehmen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="446"/>
        <source>Auto Record</source>
        <translation>Automatisch aufnehmen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="447"/>
        <source>Auto Record all songs</source>
        <translation>Alle Titel automatisch aufnehmen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="451"/>
        <source>&amp;Play/Stop</source>
        <translation>&amp;Wiedergabe/Stopp</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="452"/>
        <location filename="../../app/mainwindow.cpp" line="453"/>
        <source>Play/Stop</source>
        <translation>Wiedergabe/Stopp</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="459"/>
        <source>&amp;Save Current song</source>
        <translation>Aktuellen Titel &amp;speichern</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="460"/>
        <location filename="../../app/mainwindow.cpp" line="461"/>
        <source>Save Current song</source>
        <translation>Aktuellen Titel speichern</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="466"/>
        <source>Pause/&amp;Resume</source>
        <translation>Pause/&amp;Fortsetzen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="469"/>
        <source>&amp;Back 15 s</source>
        <translation>15 s &amp;zurück</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="471"/>
        <source>&amp;Forward 15 s</source>
        <translation>15 s &amp;vor</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="473"/>
        <source>Sa&amp;ve previous song</source>
        <translation>&amp;Vorigen Titel speichern</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="475"/>
        <source>&amp;Live</source>
        <translation>&amp;Live</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="479"/>
        <source>&amp;Update station list...</source>
        <translation>Senderliste &amp;aktualisieren...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="480"/>
        <source>Update station list...</source>
        <translation>Senderliste aktualisieren...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="483"/>
        <source>Volume &amp;up</source>
        <translation>Lautstärke &amp;erhöhen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="486"/>
        <source>Volume &amp;down</source>
        <translation>Lautstärke &amp;verringern</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="492"/>
        <source>&amp;Mute</source>
        <translation>Stu&amp;mm</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="500"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="503"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="507"/>
        <source>&amp;Playback</source>
        <translation>&amp;Wiedergabe</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="522"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="533"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="539"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="555"/>
        <source>&amp;Recordings</source>
        <translation>&amp;Aufnahmen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="558"/>
        <source>&amp;Songs</source>
        <translation>&amp;Songs</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="561"/>
        <source>&amp;Heard</source>
        <translation>&amp;Gehört</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="574"/>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="590"/>
        <source>If you close Tunecatch, it will stop recording.
All unfinished recordings will be interrupted.
Are you sure you want to exit?</source>
        <translation>Wenn Sie Tunecatch schließen, wird die Aufnahme beendet.
Alle nicht abgeschlossenen Aufnahmen werden abgebrochen.
Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="596"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="597"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="616"/>
        <source>Choose a genre on the left, or type a name, genre or country into the search field to find a station.</source>
        <translation>Wählen Sie links ein Genre, oder geben Sie einen Namen, ein Genre oder ein Land in das Suchfeld ein, um einen Sender zu finden.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="620"/>
        <source>No stations in this genre.</source>
        <translation>Keine Sender in diesem Genre.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="624"/>
        <source>No station matches the search. Try fewer or other words.</source>
        <translation>Kein Sender passt zur Suche. Versuchen Sie es mit weniger oder anderen Wörtern.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="629"/>
        <source>Ctrl+D keeps the station chosen here, among the favourites.</source>
        <translation>Mit Strg+D kommt der gewählte Sender hierher, zu den Favoriten.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="632"/>
        <source>No station played yet.</source>
        <translation>Noch kein Sender gehört.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="727"/>
        <source>The user guide could not be opened here. It is at:
%1</source>
        <translation>Das Benutzerhandbuch konnte hier nicht geöffnet werden. Es liegt unter:
%1</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="166"/>
        <source>This station is temporarily unavailable!</source>
        <translation>Dieser Sender ist vorübergehend nicht erreichbar!</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="81"/>
        <source>Resolving</source>
        <translation>Adresse wird aufgelöst</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="84"/>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="87"/>
        <source>Can&apos;t resolve</source>
        <translation>Adresse nicht auflösbar</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="90"/>
        <source>Can&apos;t connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="93"/>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="96"/>
        <source>Playing</source>
        <translation>Wiedergabe läuft</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="108"/>
        <source>Refused: %1</source>
        <translation>Abgelehnt: %1</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="246"/>
        <location filename="../../app/mainwindow_songs.cpp" line="99"/>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="65"/>
        <source>Find a station by its name, genre, tags, country or language</source>
        <translation>Einen Sender nach Name, Genre, Schlagwörtern, Land oder Sprache suchen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="70"/>
        <source>Play a stream address or a playlist</source>
        <translation>Eine Stream-Adresse oder eine Playlist abspielen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="298"/>
        <source>Add to favourites</source>
        <translation>Zu den Favoriten hinzufügen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="75"/>
        <source>Add the chosen station to the favourites, or remove it</source>
        <translation>Den gewählten Sender zu den Favoriten hinzufügen oder daraus entfernen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="88"/>
        <source>Find station</source>
        <translation>Sender suchen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="103"/>
        <source>Recently played</source>
        <translation>Zuletzt gehört</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="104"/>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="493"/>
        <location filename="../../app/mainwindow_find.cpp" line="133"/>
        <location filename="../../app/mainwindow_find.cpp" line="134"/>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="141"/>
        <location filename="../../app/mainwindow_find.cpp" line="142"/>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="223"/>
        <source>The station list cannot be searched.</source>
        <translation>Die Senderliste kann nicht durchsucht werden.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="298"/>
        <source>Remove from favourites</source>
        <translation>Aus den Favoriten entfernen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="303"/>
        <source>Copy stream address</source>
        <translation>Stream-Adresse kopieren</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="311"/>
        <source>Open home page</source>
        <translation>Homepage öffnen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="322"/>
        <source>The favourites could not be kept: %1</source>
        <translation>Die Favoriten konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="326"/>
        <source>%1 is now among the favourites.</source>
        <translation>%1 ist jetzt unter den Favoriten.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="327"/>
        <source>%1 is no longer among the favourites.</source>
        <translation>%1 ist nicht mehr unter den Favoriten.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="411"/>
        <location filename="../../app/mainwindow_find.cpp" line="479"/>
        <source>The playlist %1 cannot be read: %2</source>
        <translation>Die Playlist %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="412"/>
        <source>The playlist %1 could not be fetched: %2</source>
        <translation>Die Playlist %1 konnte nicht geladen werden: %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="409"/>
        <source>The playlist %1 holds no http or https stream address.</source>
        <translation>Die Playlist %1 enthält keine http- oder https-Stream-Adresse.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="63"/>
        <source>&amp;Find station...</source>
        <translation>Sender &amp;suchen...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="68"/>
        <source>&amp;Open address...</source>
        <translation>&amp;Adresse öffnen...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="73"/>
        <location filename="../../app/mainwindow_find.cpp" line="343"/>
        <source>Add to fa&amp;vourites</source>
        <translation>Zu den &amp;Favoriten hinzufügen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="78"/>
        <source>Ex&amp;port favourites...</source>
        <translation>Favoriten &amp;exportieren...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="80"/>
        <source>&amp;Import favourites...</source>
        <translation>Favoriten &amp;importieren...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="115"/>
        <source>Sl&amp;eep timer</source>
        <translation>Einschlaf-&amp;Timer</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="120"/>
        <source>&amp;Off</source>
        <translation>&amp;Aus</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="120"/>
        <source>&amp;%1 minutes</source>
        <translation>&amp;%1 Minuten</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="187"/>
        <source>Volume: %1%</source>
        <translation>Lautstärke: %1 %</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="343"/>
        <source>Remove from fa&amp;vourites</source>
        <translation>Aus den &amp;Favoriten entfernen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="444"/>
        <source>Export favourites</source>
        <translation>Favoriten exportieren</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="444"/>
        <source>Playlists (*.m3u)</source>
        <translation>Playlists (*.m3u)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="458"/>
        <source>The favourites could not be written to %1: %2</source>
        <translation>Die Favoriten konnten nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="461"/>
        <source>Favourites written to %1: %2</source>
        <translation>Favoriten in %1 geschrieben: %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="467"/>
        <source>Import favourites</source>
        <translation>Favoriten importieren</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="468"/>
        <source>Playlists (*.m3u *.m3u8 *.pls)</source>
        <translation>Playlists (*.m3u *.m3u8 *.pls)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="490"/>
        <source>Favourites added from %1: %2</source>
        <translation>Favoriten aus %1 hinzugefügt: %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="520"/>
        <source>Playback stops in %1 minutes.</source>
        <translation>Die Wiedergabe endet in %1 Minuten.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="75"/>
        <source>&amp;Scheduled recordings...</source>
        <translation>&amp;Geplante Aufnahmen...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="76"/>
        <source>Record stations at set times</source>
        <translation>Sender zu festgelegten Zeiten aufnehmen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="82"/>
        <source>&amp;Wishlist...</source>
        <translation>&amp;Wunschliste...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="83"/>
        <source>The songs kept from the stations you watch</source>
        <translation>Die Titel, die von den beobachteten Sendern aufgenommen werden</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="86"/>
        <source>Add playing song to w&amp;ishlist</source>
        <translation>Laufenden Titel zur &amp;Wunschliste hinzufügen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="87"/>
        <source>Keep this song whenever a watched station plays it</source>
        <translation>Diesen Titel aufnehmen, wann immer ein beobachteter Sender ihn spielt</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="172"/>
        <source>Caught &quot;%1&quot; from %2: %3</source>
        <translation>„%1“ von %2 aufgenommen: %3</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="175"/>
        <source>Wishlist song caught</source>
        <translation>Wunschlisten-Titel aufgenommen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="217"/>
        <location filename="../../app/mainwindow_recordings.cpp" line="236"/>
        <source>%1 has no address to record from.</source>
        <translation>%1 hat keine Adresse, von der aufgenommen werden kann.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="325"/>
        <source>No song title to add to the wishlist.</source>
        <translation>Kein Titel, der zur Wunschliste hinzugefügt werden kann.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="329"/>
        <source>The wishlist could not be written: %1</source>
        <translation>Die Wunschliste konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="332"/>
        <source>&quot;%1&quot; is on the wishlist.</source>
        <translation>„%1“ steht auf der Wunschliste.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="367"/>
        <source>The watched stations could not be kept: %1</source>
        <translation>Die beobachteten Sender konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="393"/>
        <source>%1 announces no song titles: it cannot be watched for wishlist songs and is no longer watched.</source>
        <translation>%1 sendet keine Titelangaben: Der Sender kann nicht auf Wunschlisten-Titel beobachtet werden und wird nicht mehr beobachtet.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="460"/>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="465"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="202"/>
        <source>Record in background</source>
        <translation>Im Hintergrund aufnehmen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_cuts.cpp" line="53"/>
        <source>titles come on time</source>
        <translation>Titelangaben kommen pünktlich</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_cuts.cpp" line="54"/>
        <source>titles come %1 s early</source>
        <translation>Titelangaben kommen %1 s zu früh</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_cuts.cpp" line="55"/>
        <source>titles come %1 s late</source>
        <translation>Titelangaben kommen %1 s zu spät</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_cuts.cpp" line="65"/>
        <source>Set cut offset...</source>
        <translation>Schnittversatz festlegen...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_cuts.cpp" line="71"/>
        <source>Cut offset</source>
        <translation>Schnittversatz</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_cuts.cpp" line="72"/>
        <source>Seconds from a title to its song&apos;s start (positive when the station&apos;s titles come early, negative when they come late):</source>
        <translation>Sekunden von der Titelangabe bis zum Beginn des Titels (positiv, wenn die Angaben des Senders zu früh kommen, negativ, wenn sie zu spät kommen):</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_cuts.cpp" line="78"/>
        <source>Reset cut offset</source>
        <translation>Schnittversatz zurücksetzen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_cuts.cpp" line="87"/>
        <source>The cut offset could not be kept: %1</source>
        <translation>Der Schnittversatz konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>Mp4Remux</name>
    <message>
        <location filename="../../recording/mp4remux.cpp" line="153"/>
        <source>the AAC channel configuration is not in the frame headers</source>
        <translation>die AAC-Kanalkonfiguration steht nicht in den Frame-Headern</translation>
    </message>
    <message>
        <location filename="../../recording/mp4remux.cpp" line="160"/>
        <source>the AAC audio configuration changes within the song</source>
        <translation>die AAC-Audiokonfiguration ändert sich innerhalb des Titels</translation>
    </message>
    <message>
        <location filename="../../recording/mp4remux.cpp" line="165"/>
        <source>AAC frames with more than one block of audio data</source>
        <translation>AAC-Frames mit mehr als einem Block Audiodaten</translation>
    </message>
    <message>
        <location filename="../../recording/mp4remux.cpp" line="233"/>
        <source>no AAC audio</source>
        <translation>kein AAC-Audio</translation>
    </message>
    <message>
        <location filename="../../recording/mp4remux.cpp" line="439"/>
        <source>%1 exists already</source>
        <translation>%1 existiert bereits</translation>
    </message>
</context>
<context>
    <name>NowPlaying</name>
    <message>
        <location filename="../../app/nowplaying.cpp" line="120"/>
        <source>● Recording</source>
        <translation>● Aufnahme läuft</translation>
    </message>
    <message>
        <location filename="../../app/nowplaying.cpp" line="123"/>
        <source>Saved ✓</source>
        <translation>Gespeichert ✓</translation>
    </message>
    <message>
        <location filename="../../app/nowplaying.cpp" line="126"/>
        <source>Too short, not kept</source>
        <translation>Zu kurz, nicht behalten</translation>
    </message>
    <message>
        <location filename="../../app/nowplaying.cpp" line="140"/>
        <source>Sleep in %1:%2</source>
        <translation>Wiedergabe endet in %1:%2</translation>
    </message>
    <message>
        <location filename="../../app/nowplaying.cpp" line="179"/>
        <source>Paused, %1 behind live</source>
        <translation>Angehalten, %1 hinter live</translation>
    </message>
    <message>
        <location filename="../../app/nowplaying.cpp" line="180"/>
        <source>%1 behind live</source>
        <translation>%1 hinter live</translation>
    </message>
</context>
<context>
    <name>OpenAddress</name>
    <message>
        <location filename="../../directory/openaddress.cpp" line="100"/>
        <source>Enter a stream address, a playlist address or a playlist file.</source>
        <translation>Geben Sie eine Stream-Adresse, eine Playlist-Adresse oder eine Playlist-Datei ein.</translation>
    </message>
    <message>
        <location filename="../../directory/openaddress.cpp" line="112"/>
        <source>The address %1 names no server.</source>
        <translation>Die Adresse %1 nennt keinen Server.</translation>
    </message>
    <message>
        <location filename="../../directory/openaddress.cpp" line="117"/>
        <source>Only http and https addresses can be played: %1</source>
        <translation>Nur http- und https-Adressen können abgespielt werden: %1</translation>
    </message>
    <message>
        <location filename="../../directory/openaddress.cpp" line="120"/>
        <source>%1 is neither a web address (http://...) nor a playlist file.</source>
        <translation>%1 ist weder eine Webadresse (http://...) noch eine Playlist-Datei.</translation>
    </message>
    <message>
        <location filename="../../directory/openaddress.cpp" line="125"/>
        <source>Only .pls and .m3u playlists can be opened from a file: %1</source>
        <translation>Aus einer Datei können nur .pls- und .m3u-Playlists geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>OpenAddressDlg</name>
    <message>
        <location filename="../../dialogs/openaddressdlg.cpp" line="16"/>
        <source>Open address</source>
        <translation>Adresse öffnen</translation>
    </message>
    <message>
        <location filename="../../dialogs/openaddressdlg.cpp" line="19"/>
        <source>Stream address, playlist address (.pls, .m3u) or playlist file:</source>
        <translation>Stream-Adresse, Playlist-Adresse (.pls, .m3u) oder Playlist-Datei:</translation>
    </message>
    <message>
        <location filename="../../dialogs/openaddressdlg.cpp" line="27"/>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <location filename="../../dialogs/openaddressdlg.cpp" line="30"/>
        <source>Add to favourites</source>
        <translation>Zu den Favoriten hinzufügen</translation>
    </message>
    <message>
        <location filename="../../dialogs/openaddressdlg.cpp" line="38"/>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location filename="../../dialogs/openaddressdlg.cpp" line="80"/>
        <source>Open playlist</source>
        <translation>Playlist öffnen</translation>
    </message>
    <message>
        <location filename="../../dialogs/openaddressdlg.cpp" line="81"/>
        <source>Playlists (*.pls *.m3u *.m3u8)</source>
        <translation>Playlists (*.pls *.m3u *.m3u8)</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="20"/>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="23"/>
        <source>Load album art</source>
        <translation>Albumcover laden</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="29"/>
        <source>Play stations that answer as web servers (Icecast)</source>
        <translation>Sender abspielen, die wie Webserver antworten (Icecast)</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="30"/>
        <source>Play AAC and HLS stations</source>
        <translation>AAC- und HLS-Sender abspielen</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="37"/>
        <source>Reconnect when a station drops</source>
        <translation>Neu verbinden, wenn ein Sender abbricht</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="38"/>
        <source>Write tags into saved songs</source>
        <translation>Tags in gespeicherte Titel schreiben</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="39"/>
        <source>Cut songs at MP3 frame boundaries</source>
        <translation>Titel an MP3-Framegrenzen schneiden</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="45"/>
        <source>Find each song&apos;s true start and end</source>
        <translation>Echten Anfang und echtes Ende jedes Titels finden</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="52"/>
        <source>Don&apos;t keep a song already saved</source>
        <translation>Bereits gespeicherte Titel nicht erneut behalten</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="53"/>
        <source>Show a desktop notification for each new title</source>
        <translation>Bei jedem neuen Titel eine Desktop-Benachrichtigung anzeigen</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="55"/>
        <source>Image search</source>
        <translation>Bildersuche</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="74"/>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="75"/>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="76"/>
        <source>Covers</source>
        <translation>Cover</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="77"/>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="80"/>
        <source>Play Ogg Vorbis and Opus stations</source>
        <translation>Ogg-Vorbis- und Opus-Sender abspielen</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="86"/>
        <location filename="../../dialogs/optionsdlg.cpp" line="189"/>
        <source>Music Folder</source>
        <translation>Musikordner</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="87"/>
        <source>Don&apos;t save songs less than (sec)</source>
        <translation>Titel kürzer als (Sek.) nicht speichern</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="96"/>
        <source>First cover source</source>
        <translation>Erste Quelle für Cover</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="91"/>
        <source>Look for the silence between songs within (sec)</source>
        <translation>Stille zwischen Titeln suchen im Umkreis von (Sek.)</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="105"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="115"/>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="32"/>
        <source>.aac files (ADTS)</source>
        <translation>.aac-Dateien (ADTS)</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="33"/>
        <source>.m4a files (MP4)</source>
        <translation>.m4a-Dateien (MP4)</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="88"/>
        <source>Keep AAC songs as</source>
        <translation>AAC-Titel speichern als</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="83"/>
        <source>Keep running in the notification area when the window closes</source>
        <translation>Beim Schließen des Fensters im Infobereich weiterlaufen</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <location filename="../../playback/player.cpp" line="187"/>
        <source>Paused longer than the buffer holds: its oldest audio is dropped.</source>
        <translation>Länger angehalten, als der Puffer fasst: Der älteste Ton wird verworfen.</translation>
    </message>
</context>
<context>
    <name>PlaylistFile</name>
    <message>
        <location filename="../../directory/playlist.cpp" line="108"/>
        <source>The playlist is too large: more than %1 MiB.</source>
        <translation>Die Playlist ist zu groß: mehr als %1 MiB.</translation>
    </message>
</context>
<context>
    <name>RecordCommand</name>
    <message>
        <location filename="../../record/recordcommand.cpp" line="312"/>
        <source>Unfinished songs from an earlier run: %1, kept as &quot;NAME.incomplete&quot; files in %2</source>
        <translation>Unvollendete Titel aus einem früheren Lauf: %1, als Dateien „NAME.incomplete“ behalten in %2</translation>
    </message>
    <message>
        <location filename="../../directory/openaddress.cpp" line="72"/>
        <source>An HLS playlist (.m3u8) is recorded from its http or https address, not from a file.</source>
        <translation>Eine HLS-Wiedergabeliste (.m3u8) wird über ihre http- oder https-Adresse aufgenommen, nicht aus einer Datei.</translation>
    </message>
    <message>
        <location filename="../../directory/openaddress.cpp" line="79"/>
        <source>Not a stream address (http or https) or a .pls or .m3u playlist.</source>
        <translation>Weder eine Stream-Adresse (http oder https) noch eine .pls- oder .m3u-Wiedergabeliste.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="374"/>
        <source>The playlist could not be read: %1</source>
        <translation>Die Wiedergabeliste konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="367"/>
        <source>The playlist names no stream address.</source>
        <translation>Die Wiedergabeliste nennt keine Stream-Adresse.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="385"/>
        <source>The playlist names the HLS stream %1, which is recorded only with the AAC option (--aac, or &quot;Play AAC and HLS stations&quot; in Tunecatch&apos;s options).</source>
        <translation>Die Playlist nennt den HLS-Stream %1, der nur mit der AAC-Option aufgenommen wird (--aac, oder „AAC- und HLS-Sender abspielen“ in den Optionen von Tunecatch).</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="393"/>
        <source>The playlist names %1, which cannot be recorded.</source>
        <translation>Die Wiedergabeliste nennt %1, das nicht aufgenommen werden kann.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="447"/>
        <source>%1: kept &quot;%2&quot; in %3</source>
        <translation>%1: „%2“ behalten in %3</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="442"/>
        <source>(untitled)</source>
        <translation>(ohne Titel)</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="446"/>
        <source>%1: caught &quot;%2&quot; in %3</source>
        <translation>%1: „%2“ aufgenommen in %3</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="460"/>
        <source>%1: cannot record: %2</source>
        <translation>%1: Aufnahme nicht möglich: %2</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="473"/>
        <source>%1: stopped: %2</source>
        <translation>%1: beendet: %2</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="526"/>
        <source>Recording %1, reconnecting %2, stopped %3; %4 songs kept; %5 MiB received</source>
        <translation>Aufnahme %1, neu verbinden %2, beendet %3; %4 Titel behalten; %5 MiB empfangen</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="585"/>
        <source>%1: nothing recorded: the folder %2 cannot be written.</source>
        <translation>%1: nichts aufgenommen: in den Ordner %2 kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>RecordCommandLine</name>
    <message>
        <location filename="../../record/recordcommand.cpp" line="101"/>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="102"/>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="104"/>
        <source>Music folder in which each station gets its folder.</source>
        <translation>Musikordner, in dem jeder Sender seinen Ordner bekommt.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="105"/>
        <source>DIR</source>
        <translation>ORDNER</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="108"/>
        <source>Stop after this long (seconds, or a number with s, m or h).</source>
        <translation>Nach dieser Zeit beenden (Sekunden, oder eine Zahl mit s, m oder h).</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="108"/>
        <source>TIME</source>
        <translation>ZEIT</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="111"/>
        <source>Minimum song length in seconds (5 to 120); shorter songs are not kept.</source>
        <translation>Mindestlänge eines Titels in Sekunden (5 bis 120); kürzere Titel werden nicht behalten.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="112"/>
        <location filename="../../record/recordcommand.cpp" line="117"/>
        <location filename="../../record/recordcommand.cpp" line="122"/>
        <source>SECONDS</source>
        <translation>SEKUNDEN</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="115"/>
        <source>With frame cuts, cut at the quietest point this many seconds (0 to 10) either side of a title change; 0 is off.</source>
        <translation>Mit Schnitten an Frames an der leisesten Stelle bis zu so vielen Sekunden (0 bis 10) vor oder nach einem Titelwechsel schneiden; 0 ist aus.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="125"/>
        <source>Milliseconds before the first reconnect try; each further try waits twice as long.</source>
        <translation>Millisekunden bis zum ersten Versuch, neu zu verbinden; jeder weitere wartet doppelt so lange.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="127"/>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="136"/>
        <source>Write an ID3v2.4 tag into every kept song.</source>
        <translation>In jeden behaltenen Titel ein ID3v2.4-Tag schreiben.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="92"/>
        <source>Taken from Tunecatch&apos;s options: the music folder, the minimum song length, tags, frame cuts and the silence search, skipping duplicates, stations that answer as web servers, AAC and HLS stations and how their songs are kept (.aac or .m4a), reconnecting, and the character set chosen for a station&apos;s titles.</source>
        <translation>Aus den Optionen von Tunecatch übernommen: der Musikordner, die Mindestlänge eines Titels, Tags, Schnitte an Frames und die Stillesuche, das Überspringen von Duplikaten, Sender, die wie Webserver antworten, AAC- und HLS-Sender und wie ihre Titel behalten werden (.aac oder .m4a), das erneute Verbinden und der für die Titel eines Senders gewählte Zeichensatz.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="87"/>
        <source>Records internet radio stations into one file per song, without playing them.
Each ADDRESS (a stream address, a .pls or .m3u playlist on the web or in a file, or the web address of an HLS playlist, .m3u8) is recorded into a folder named after its station. The defaults come from Tunecatch&apos;s settings.</source>
        <translation>Nimmt Internetradiosender ohne Wiedergabe auf, eine Datei pro Titel.
Jede ADRESSE (eine Stream-Adresse, eine .pls- oder .m3u-Wiedergabeliste im Web oder in einer Datei oder die Webadresse einer HLS-Wiedergabeliste, .m3u8) wird in einen Ordner mit dem Namen ihres Senders aufgenommen. Die Voreinstellungen kommen aus den Einstellungen von Tunecatch.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="97"/>
        <source>Exit status: 0 when done, 1 for a wrong command line, 2 when an address could not be recorded or a station recorded nothing because its folder cannot be written.</source>
        <translation>Exit-Status: 0 wenn fertig, 1 bei falscher Befehlszeile, 2 wenn eine Adresse nicht aufgenommen werden konnte oder ein Sender nichts aufnahm, weil in seinen Ordner nicht geschrieben werden kann.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="120"/>
        <source>Start each song this many seconds (-10 to 10) after its title: positive when the station&apos;s titles come early, negative when they come late. Implies --adjust-cuts.</source>
        <translation>Jeden Titel so viele Sekunden (-10 bis 10) nach seiner Titelangabe beginnen: positiv, wenn die Angaben des Senders zu früh kommen, negativ, wenn sie zu spät kommen. Schließt --adjust-cuts ein.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="130"/>
        <source>Keep only the songs this wishlist names: a UTF-8 file with one &quot;Artist - Title&quot;, &quot;Artist&quot; or &quot;* - Title&quot; a line, each optionally followed by words to rule out (&quot;!live&quot;) and &quot;+again&quot; to keep a song kept before; # starts a comment.</source>
        <translation>Nur die Titel dieser Wunschliste aufnehmen: eine UTF-8-Datei mit einem &quot;Artist - Title&quot;, &quot;Artist&quot; oder &quot;* - Title&quot; je Zeile, jeweils wahlweise gefolgt von auszuschließenden Wörtern (&quot;!live&quot;) und &quot;+again&quot;, um einen schon aufgenommenen Titel erneut aufzunehmen; # beginnt einen Kommentar.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="133"/>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="137"/>
        <source>Write no tags.</source>
        <translation>Keine Tags schreiben.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="139"/>
        <source>Cut songs at MP3 or AAC (ADTS) frame boundaries.</source>
        <translation>Titel an Frame-Grenzen von MP3 oder AAC (ADTS) schneiden.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="141"/>
        <source>Cut songs exactly where the title changes.</source>
        <translation>Titel genau beim Titelwechsel schneiden.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="143"/>
        <source>Do not keep a song whose title is saved already.</source>
        <translation>Keinen Titel behalten, der schon gespeichert ist.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="145"/>
        <source>Keep songs saved already again.</source>
        <translation>Schon gespeicherte Titel erneut behalten.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="147"/>
        <source>Also record stations that answer as web servers.</source>
        <translation>Auch Sender aufnehmen, die wie Webserver antworten.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="149"/>
        <source>Refuse stations that answer as web servers.</source>
        <translation>Sender ablehnen, die wie Webserver antworten.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="150"/>
        <source>Connect again when a station drops.</source>
        <translation>Neu verbinden, wenn die Verbindung zu einem Sender abbricht.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="152"/>
        <source>Stop recording a station when it drops.</source>
        <translation>Die Aufnahme eines Senders beenden, wenn seine Verbindung abbricht.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="154"/>
        <source>Also record stations that send AAC audio, and HLS stations.</source>
        <translation>Auch Sender aufnehmen, die AAC-Audio senden, und HLS-Sender.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="156"/>
        <source>Refuse stations that send AAC audio, and HLS stations.</source>
        <translation>Sender ablehnen, die AAC-Audio senden, und HLS-Sender.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="157"/>
        <source>Keep AAC songs in MP4 files (.m4a).</source>
        <translation>AAC-Titel in MP4-Dateien (.m4a) behalten.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="159"/>
        <source>Keep AAC songs as they are sent (.aac).</source>
        <translation>AAC-Titel so behalten, wie sie gesendet werden (.aac).</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="161"/>
        <source>Find each song&apos;s true start and end, learning each station&apos;s delay between its titles and its songs.</source>
        <translation>Echten Anfang und echtes Ende jedes Titels finden und dazu die Verzögerung jedes Senders zwischen Titelangaben und Titeln lernen.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="164"/>
        <source>Cut songs where the titles come.</source>
        <translation>Titel dort schneiden, wo die Titelangaben kommen.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="165"/>
        <source>Also record Ogg Vorbis and Opus stations.</source>
        <translation>Auch Ogg-Vorbis- und Opus-Sender aufnehmen.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="166"/>
        <source>Refuse Ogg Vorbis and Opus stations.</source>
        <translation>Ogg-Vorbis- und Opus-Sender ablehnen.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="181"/>
        <source>ADDRESS</source>
        <translation>ADRESSE</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="181"/>
        <source>Stations to record.</source>
        <translation>Aufzunehmende Sender.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="181"/>
        <source>ADDRESS...</source>
        <translation>ADRESSE...</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="214"/>
        <source>--min-length takes a number of seconds from 5 to 120.</source>
        <translation>--min-length erwartet eine Zahl von Sekunden von 5 bis 120.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="216"/>
        <source>--silence-search takes a number of seconds from 0 to 10.</source>
        <translation>--silence-search erwartet eine Zahl von Sekunden von 0 bis 10.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="218"/>
        <source>--reconnect-delay takes a number of milliseconds from 1.</source>
        <translation>--reconnect-delay erwartet eine Zahl von Millisekunden ab 1.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="225"/>
        <source>--%1 and --%2 cannot be given together.</source>
        <translation>--%1 und --%2 können nicht zusammen angegeben werden.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="236"/>
        <source>--cut-offset takes a number of seconds from -10 to 10.</source>
        <translation>--cut-offset erwartet eine Sekundenzahl von -10 bis 10.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="238"/>
        <source>--cut-offset and --no-adjust-cuts cannot be given together.</source>
        <translation>--cut-offset und --no-adjust-cuts können nicht zusammen angegeben werden.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="245"/>
        <source>--folder takes a folder.</source>
        <translation>--folder erwartet einen Ordner.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="251"/>
        <source>--duration takes a time such as 90, 90s, 15m or 2h, more than 0.</source>
        <translation>--duration erwartet eine Zeit wie 90, 90s, 15m oder 2h, mehr als 0.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="260"/>
        <source>Cannot read the wishlist %1: %2</source>
        <translation>Die Wunschliste %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="263"/>
        <source>The wishlist %1 is larger than 16 MiB.</source>
        <translation>Die Wunschliste %1 ist größer als 16 MiB.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="275"/>
        <source>The wishlist %1 names no song.</source>
        <translation>Die Wunschliste %1 nennt keinen Titel.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="280"/>
        <source>No address given.</source>
        <translation>Keine Adresse angegeben.</translation>
    </message>
</context>
<context>
    <name>RecordingsDock</name>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="19"/>
        <source>Recordings</source>
        <translation>Aufnahmen</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="25"/>
        <source>Station</source>
        <translation>Sender</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="25"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="25"/>
        <source>Songs</source>
        <translation>Lieder</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="25"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="25"/>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="67"/>
        <location filename="../../app/recordingsdock.cpp" line="223"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="116"/>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="119"/>
        <location filename="../../app/recordingsdock.cpp" line="195"/>
        <source>Recording</source>
        <translation>Aufnahme läuft</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="119"/>
        <source>Watching</source>
        <translation>Beobachtet</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="121"/>
        <source>Reconnecting...</source>
        <translation>Neu verbinden...</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="123"/>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="123"/>
        <source>Stopped: %1</source>
        <translation>Gestoppt: %1</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="146"/>
        <location filename="../../app/recordingsdock.cpp" line="171"/>
        <source>%1, until %2</source>
        <translation>%1, bis %2</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="176"/>
        <location filename="../../app/recordingsdock.cpp" line="231"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="224"/>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>ScheduleDlg</name>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="19"/>
        <source>Scheduled recordings</source>
        <translation>Geplante Aufnahmen</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="24"/>
        <source>No recordings are planned. Choose a station, when to start and how long, then Add.</source>
        <translation>Keine Aufnahmen geplant. Wählen Sie einen Sender, den Beginn und die Dauer, dann Hinzufügen.</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="35"/>
        <source>A station from the list, or a stream address</source>
        <translation>Ein Sender aus der Liste oder eine Stream-Adresse</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="36"/>
        <source>Station:</source>
        <translation>Sender:</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="39"/>
        <source>Start:</source>
        <translation>Beginn:</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="43"/>
        <source> min</source>
        <translation> Min.</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="44"/>
        <source>Length:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="51"/>
        <source>Repeat on:</source>
        <translation>Wiederholen am:</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="57"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="58"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="103"/>
        <source>%1 at %2</source>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="108"/>
        <source>%1: %2, %3 min</source>
        <translation>%1: %2, %3 Min.</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="111"/>
        <source>%1 (over)</source>
        <translation>%1 (vorbei)</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="131"/>
        <source>Choose a station or type its address.</source>
        <translation>Wählen Sie einen Sender oder geben Sie seine Adresse ein.</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="135"/>
        <source>The schedule could not be kept: %1</source>
        <translation>Der Zeitplan konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>ShoutCastStream</name>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="324"/>
        <source>The station sent a damaged answer (a bad chunk line).</source>
        <translation>Der Sender hat eine beschädigte Antwort geschickt (fehlerhafte Chunk-Zeile).</translation>
    </message>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="394"/>
        <source>This station answers as a web server. To play it, turn on &quot;Play stations that answer as web servers (Icecast)&quot; in the options.</source>
        <translation>Dieser Sender antwortet wie ein Webserver. Um ihn abzuspielen, schalten Sie in den Optionen „Sender abspielen, die wie Webserver antworten (Icecast)“ ein.</translation>
    </message>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="397"/>
        <source>This station sends AAC. To play it, turn on &quot;Play AAC and HLS stations&quot; in the options.</source>
        <translation>Dieser Sender sendet AAC. Um ihn abzuspielen, schalten Sie in den Optionen „AAC- und HLS-Sender abspielen“ ein.</translation>
    </message>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="403"/>
        <location filename="../../stream/shoutcaststream.cpp" line="443"/>
        <source>This station sends %1, which Tunecatch does not play.</source>
        <translation>Dieser Sender sendet %1, das Tunecatch nicht abspielt.</translation>
    </message>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="624"/>
        <source>The station&apos;s certificate was refused: %1</source>
        <translation>Das Zertifikat des Senders wurde abgelehnt: %1</translation>
    </message>
</context>
<context>
    <name>SongRecorder</name>
    <message>
        <location filename="../../recording/songrecorder.cpp" line="259"/>
        <location filename="../../recording/songrecorder.cpp" line="364"/>
        <location filename="../../recording/songrecorder.cpp" line="517"/>
        <source>Cannot record &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht aufgenommen werden: %2</translation>
    </message>
    <message>
        <location filename="../../recording/songrecorder.cpp" line="333"/>
        <source>Not kept: &quot;%1&quot; is saved already</source>
        <translation>Nicht behalten: „%1“ ist bereits gespeichert</translation>
    </message>
    <message>
        <location filename="../../recording/songrecorder.cpp" line="384"/>
        <source>Recorded from %1</source>
        <translation>Aufgenommen von %1</translation>
    </message>
    <message>
        <location filename="../../recording/songrecorder.cpp" line="421"/>
        <source>Cannot make an MP4 file of &quot;%1&quot;: %2; kept as AAC</source>
        <translation>Aus „%1“ konnte keine MP4-Datei erstellt werden: %2; als AAC behalten</translation>
    </message>
</context>
<context>
    <name>SongTags</name>
    <message>
        <location filename="../../recording/songtags.cpp" line="153"/>
        <location filename="../../recording/songtags.cpp" line="204"/>
        <location filename="../../recording/songtags.cpp" line="258"/>
        <source>Cannot tag %1: %2</source>
        <translation>%1 konnte nicht getaggt werden: %2</translation>
    </message>
    <message>
        <location filename="../../recording/songtags.cpp" line="171"/>
        <source>not all of it could be written</source>
        <translation>nicht alles konnte geschrieben werden</translation>
    </message>
    <message>
        <location filename="../../recording/songtags.cpp" line="209"/>
        <source>cannot copy the file</source>
        <translation>die Datei konnte nicht kopiert werden</translation>
    </message>
    <message>
        <location filename="../../recording/songtags.cpp" line="263"/>
        <source>not an Ogg file TagLib can write</source>
        <translation>keine Ogg-Datei, die TagLib schreiben kann</translation>
    </message>
    <message>
        <location filename="../../recording/songtags.cpp" line="283"/>
        <source>not an MP4 file TagLib can write</source>
        <translation>keine MP4-Datei, die TagLib schreiben kann</translation>
    </message>
    <message>
        <location filename="../../recording/songtags.cpp" line="217"/>
        <source>cannot replace the file</source>
        <translation>die Datei konnte nicht ersetzt werden</translation>
    </message>
</context>
<context>
    <name>SongsDock</name>
    <message>
        <location filename="../../app/songsdock.cpp" line="57"/>
        <source>Songs</source>
        <translation>Songs</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="66"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="66"/>
        <source>Station</source>
        <translation>Sender</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="66"/>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="66"/>
        <source>Kept</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="73"/>
        <source>Songs you keep appear here.</source>
        <translation>Die Songs, die Sie behalten, erscheinen hier.</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="80"/>
        <source>Open &amp;music folder</source>
        <translation>&amp;Musikordner öffnen</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="81"/>
        <source>Open the folder the songs are kept in</source>
        <translation>Den Ordner öffnen, in dem die Songs liegen</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="252"/>
        <location filename="../../app/songsdock.cpp" line="263"/>
        <source>Delete song</source>
        <translation>Song löschen</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="253"/>
        <source>Delete &quot;%1&quot; from the music folder?</source>
        <translation>„%1“ aus dem Musikordner löschen?</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="255"/>
        <location filename="../../app/songsdock.cpp" line="295"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="256"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="264"/>
        <source>The song could not be deleted: %1</source>
        <translation>Der Song konnte nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="286"/>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="287"/>
        <source>Show in folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="289"/>
        <source>Add to wishlist</source>
        <translation>Zur Wunschliste hinzufügen</translation>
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
        <translation>Gestoppt</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="56"/>
        <source>The station closed the connection.</source>
        <translation>Der Sender hat die Verbindung geschlossen.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="150"/>
        <source>The station&apos;s host was not found.</source>
        <translation>Der Rechner des Senders wurde nicht gefunden.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="152"/>
        <source>The station&apos;s answer was refused: it is not an MP3 stream that can be recorded.</source>
        <translation>Die Antwort des Senders wurde abgelehnt: Sie ist kein MP3-Stream, der aufgenommen werden kann.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="155"/>
        <source>Could not connect to the station.</source>
        <translation>Verbindung zum Sender nicht möglich.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="156"/>
        <source>The station did not answer with a stream.</source>
        <translation>Der Sender hat nicht mit einem Stream geantwortet.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="311"/>
        <source>The station announces no titles: it cannot be watched for wishlist songs.</source>
        <translation>Der Sender sendet keine Titelangaben: Er kann nicht auf Wunschlisten-Titel beobachtet werden.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="53"/>
        <source>Gave up reconnecting.</source>
        <translation>Neu verbinden aufgegeben.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="299"/>
        <source>The station sends neither MP3 nor AAC audio.</source>
        <translation>Der Sender sendet weder MP3- noch AAC-Audio.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="304"/>
        <source>The station sends AAC audio, which is recorded only with the AAC option.</source>
        <translation>Der Sender sendet AAC-Audio, das nur mit der AAC-Option aufgenommen wird.</translation>
    </message>
</context>
<context>
    <name>StationStream</name>
    <message>
        <location filename="../../stream/stationstream.cpp" line="5"/>
        <source>This station is an HLS stream. To play it, turn on &quot;Play AAC and HLS stations&quot; in the options.</source>
        <translation>Dieser Sender ist ein HLS-Stream. Um ihn abzuspielen, schalten Sie in den Optionen „AAC- und HLS-Sender abspielen“ ein.</translation>
    </message>
</context>
<context>
    <name>UpdateDlg</name>
    <message>
        <location filename="../../dialogs/updatedlg.cpp" line="9"/>
        <source>Update station list</source>
        <translation>Senderliste aktualisieren</translation>
    </message>
    <message>
        <location filename="../../dialogs/updatedlg.cpp" line="10"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../dialogs/updatedlg.cpp" line="39"/>
        <location filename="../../dialogs/updatedlg.cpp" line="47"/>
        <source>Updating the station list: %1 stations, %2 pages</source>
        <translation>Senderliste wird aktualisiert: %1 Sender, %2 Seiten</translation>
    </message>
    <message>
        <location filename="../../dialogs/updatedlg.cpp" line="62"/>
        <source>The station list could not be updated: %1</source>
        <translation>Die Senderliste konnte nicht aktualisiert werden: %1</translation>
    </message>
</context>
<context>
    <name>Wishlist</name>
    <message>
        <location filename="../../directory/wishlist.cpp" line="125"/>
        <source>The line is not UTF-8 text.</source>
        <translation>Die Zeile ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <location filename="../../directory/wishlist.cpp" line="145"/>
        <source>&quot;%1&quot; excludes no word.</source>
        <translation>„%1“ schließt kein Wort aus.</translation>
    </message>
    <message>
        <location filename="../../directory/wishlist.cpp" line="163"/>
        <source>The line names no artist or title to look for.</source>
        <translation>Die Zeile nennt keinen Interpreten und keinen Titel, nach dem gesucht werden soll.</translation>
    </message>
    <message>
        <location filename="../../directory/wishlist.cpp" line="165"/>
        <source>The artist &quot;%1&quot; holds no word to look for.</source>
        <translation>Der Interpret „%1“ enthält kein Wort, nach dem gesucht werden kann.</translation>
    </message>
    <message>
        <location filename="../../directory/wishlist.cpp" line="167"/>
        <source>The title &quot;%1&quot; holds no word to look for.</source>
        <translation>Der Titel „%1“ enthält kein Wort, nach dem gesucht werden kann.</translation>
    </message>
</context>
<context>
    <name>WishlistDlg</name>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="25"/>
        <source>Wishlist</source>
        <translation>Wunschliste</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="27"/>
        <source>Songs kept from the stations you watch: &quot;Artist - Title&quot;, &quot;Artist&quot; for every song by the artist, &quot;* - Title&quot; for the title by anyone. &quot;!word&quot; rules a title out, &quot;+again&quot; keeps a song kept before.</source>
        <translation>Titel, die von den beobachteten Sendern aufgenommen werden: &quot;Artist - Title&quot;, &quot;Artist&quot; für jeden Titel des Interpreten, &quot;* - Title&quot; für den Titel von jedem Interpreten. &quot;!Wort&quot; schließt einen Titel aus, &quot;+again&quot; nimmt einen schon aufgenommenen Titel erneut auf.</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="39"/>
        <source>Artist - Title !live</source>
        <translation>Interpret - Titel !live</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="40"/>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="41"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="42"/>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="53"/>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="54"/>
        <source>&amp;Export...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="103"/>
        <source>Type one entry, such as &quot;Artist - Title&quot;.</source>
        <translation>Geben Sie einen Eintrag ein, etwa &quot;Interpret - Titel&quot;.</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="116"/>
        <location filename="../../dialogs/wishlistdlg.cpp" line="132"/>
        <source>The wishlist could not be written: %1</source>
        <translation>Die Wunschliste konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="143"/>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="147"/>
        <source>%1 is larger than 16 MiB: it is no wishlist.</source>
        <translation>%1 ist größer als 16 MiB: Das ist keine Wunschliste.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../dialogs/wishlistdlg.cpp" line="154"/>
        <source>%n entries imported.</source>
        <translation>
            <numerusform>%n Eintrag importiert.</numerusform>
            <numerusform>%n Einträge importiert.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="156"/>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="169"/>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="172"/>
        <source>Wishlist written to %1</source>
        <translation>Wunschliste nach %1 geschrieben</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="179"/>
        <source>Import wishlist</source>
        <translation>Wunschliste importieren</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="181"/>
        <location filename="../../dialogs/wishlistdlg.cpp" line="192"/>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="189"/>
        <source>Export wishlist</source>
        <translation>Wunschliste exportieren</translation>
    </message>
</context>
</TS>
