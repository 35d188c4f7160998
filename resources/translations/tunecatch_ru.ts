<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AudioEngine</name>
    <message>
        <location filename="../../engine/audioengine_rewind.cpp" line="25"/>
        <source>Nothing is kept to save from: the station plays without a buffer.</source>
        <translation>Сохранять нечего: станция играет без буфера.</translation>
    </message>
    <message>
        <location filename="../../engine/audioengine_rewind.cpp" line="39"/>
        <source>The song is no longer whole in the buffer.</source>
        <translation>Песни больше нет в буфере целиком.</translation>
    </message>
    <message>
        <location filename="../../engine/audioengine_rewind.cpp" line="40"/>
        <source>The previous song is no longer whole in the buffer.</source>
        <translation>Предыдущей песни больше нет в буфере целиком.</translation>
    </message>
    <message>
        <location filename="../../engine/audioengine_rewind.cpp" line="64"/>
        <source>&quot;%1&quot; is shorter than the minimum length and was not saved.</source>
        <translation>«%1» короче минимальной длины и не сохранена.</translation>
    </message>
</context>
<context>
    <name>Genre</name>
    <message>
        <location filename="../../app/genrenames.h" line="8"/>
        <source>Alternative</source>
        <translation>Альтернатива</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="9"/>
        <source>Adult Alternative</source>
        <translation>Альтернатива для взрослых</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="10"/>
        <source>Britpop</source>
        <translation>Брит-поп</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="11"/>
        <source>Classic Alternative</source>
        <translation>Классическая альтернатива</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="12"/>
        <location filename="../../app/genrenames.h" line="208"/>
        <source>College</source>
        <translation>Колледж-рок</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="13"/>
        <source>Dancepunk</source>
        <translation>Дэнс-панк</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="14"/>
        <source>Dream Pop</source>
        <translation>Дрим-поп</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="15"/>
        <source>Emo</source>
        <translation>Эмо</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="16"/>
        <source>Goth</source>
        <translation>Готик-рок</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="17"/>
        <source>Grunge</source>
        <translation>Гранж</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="18"/>
        <source>Hardcore</source>
        <translation>Хардкор</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="19"/>
        <source>Indie Pop</source>
        <translation>Инди-поп</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="20"/>
        <source>Indie Rock</source>
        <translation>Инди-рок</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="21"/>
        <source>Industrial</source>
        <translation>Индастриал</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="22"/>
        <source>Lo-Fi</source>
        <translation>Лоу-фай</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="23"/>
        <source>Modern Rock</source>
        <translation>Модерн-рок</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="24"/>
        <source>New Wave</source>
        <translation>Нью-вейв</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="25"/>
        <source>Noise Pop</source>
        <translation>Нойз-поп</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="26"/>
        <source>Post-Punk</source>
        <translation>Пост-панк</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="27"/>
        <source>Power Pop</source>
        <translation>Пауэр-поп</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="28"/>
        <source>Punk</source>
        <translation>Панк</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="29"/>
        <source>Ska</source>
        <translation>Ска</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="30"/>
        <source>Xtreme</source>
        <translation>Экстрим</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="31"/>
        <source>Blues</source>
        <translation>Блюз</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="32"/>
        <source>Acoustic Blues</source>
        <translation>Акустический блюз</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="33"/>
        <source>Cajun/Zydeco</source>
        <translation>Каджун/зайдеко</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="34"/>
        <source>Chicago Blues</source>
        <translation>Чикагский блюз</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="35"/>
        <source>Contemporary Blues</source>
        <translation>Современный блюз</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="36"/>
        <source>Country Blues</source>
        <translation>Кантри-блюз</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="37"/>
        <source>Delta Blues</source>
        <translation>Дельта-блюз</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="38"/>
        <source>Electric Blues</source>
        <translation>Электрик-блюз</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="39"/>
        <source>Classical</source>
        <translation>Классика</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="40"/>
        <source>Baroque</source>
        <translation>Барокко</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="41"/>
        <source>Chamber</source>
        <translation>Камерная музыка</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="42"/>
        <source>Choral</source>
        <translation>Хоровая музыка</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="43"/>
        <source>Classical Period</source>
        <translation>Классицизм</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="44"/>
        <source>Early Classical</source>
        <translation>Ранний классицизм</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="45"/>
        <source>Impressionist</source>
        <translation>Импрессионизм</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="46"/>
        <source>Modern</source>
        <translation>Музыка XX века</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="47"/>
        <source>Opera</source>
        <translation>Опера</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="48"/>
        <source>Piano</source>
        <translation>Фортепиано</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="49"/>
        <source>Romantic</source>
        <translation>Романтизм</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="50"/>
        <source>Symphony</source>
        <translation>Симфоническая музыка</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="51"/>
        <source>Country</source>
        <translation>Кантри</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="52"/>
        <source>Alt-Country</source>
        <translation>Альт-кантри</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="53"/>
        <source>Americana</source>
        <translation>Американа</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="54"/>
        <source>Bluegrass</source>
        <translation>Блюграсс</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="55"/>
        <source>Classic Country</source>
        <translation>Классическое кантри</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="56"/>
        <source>Contemporary Bluegrass</source>
        <translation>Современный блюграсс</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="57"/>
        <source>Contemporary Country</source>
        <translation>Современное кантри</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="58"/>
        <source>Honky Tonk</source>
        <translation>Хонки-тонк</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="59"/>
        <source>Hot Country Hits</source>
        <translation>Хиты кантри</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="60"/>
        <source>Western</source>
        <translation>Вестерн</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="61"/>
        <source>Decades</source>
        <translation>Десятилетия</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="62"/>
        <source>30s</source>
        <translation>30-е</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="63"/>
        <source>40s</source>
        <translation>40-е</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="64"/>
        <source>50s</source>
        <translation>50-е</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="65"/>
        <source>60s</source>
        <translation>60-е</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="66"/>
        <source>70s</source>
        <translation>70-е</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="67"/>
        <source>80s</source>
        <translation>80-е</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="68"/>
        <source>90s</source>
        <translation>90-е</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="69"/>
        <source>Easy Listening</source>
        <translation>Лёгкая музыка</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="70"/>
        <source>Exotica</source>
        <translation>Экзотика</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="71"/>
        <source>Light Rock</source>
        <translation>Лёгкий рок</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="72"/>
        <source>Lounge</source>
        <translation>Лаунж</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="73"/>
        <source>Orchestral Pop</source>
        <translation>Оркестровый поп</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="74"/>
        <source>Polka</source>
        <translation>Полька</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="75"/>
        <source>Space Age Pop</source>
        <translation>Спейс-эйдж-поп</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="76"/>
        <source>Electronic</source>
        <translation>Электроника</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="77"/>
        <source>Acid House</source>
        <translation>Эйсид-хаус</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="78"/>
        <source>Ambient</source>
        <translation>Эмбиент</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="79"/>
        <source>Big Beat</source>
        <translation>Биг-бит</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="80"/>
        <source>Breakbeat</source>
        <translation>Брейкбит</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="81"/>
        <source>Dance</source>
        <translation>Дэнс</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="82"/>
        <source>Demo</source>
        <translation>Демо</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="83"/>
        <source>Disco</source>
        <translation>Диско</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="84"/>
        <source>Downtempo</source>
        <translation>Даунтемпо</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="85"/>
        <source>Drum and Bass</source>
        <translation>Драм-н-бейс</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="86"/>
        <source>Electro</source>
        <translation>Электро</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="87"/>
        <source>Garage</source>
        <translation>Гэридж</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="88"/>
        <source>Hard House</source>
        <translation>Хард-хаус</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="89"/>
        <source>House</source>
        <translation>Хаус</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="90"/>
        <source>IDM</source>
        <translation>IDM</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="91"/>
        <source>Jungle</source>
        <translation>Джангл</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="92"/>
        <source>Progressive</source>
        <translation>Прогрессив</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="93"/>
        <source>Techno</source>
        <translation>Техно</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="94"/>
        <source>Trance</source>
        <translation>Транс</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="95"/>
        <source>Tribal</source>
        <translation>Трайбл</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="96"/>
        <source>Trip Hop</source>
        <translation>Трип-хоп</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="97"/>
        <source>Folk</source>
        <translation>Фолк</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="98"/>
        <source>Alternative Folk</source>
        <translation>Альтернативный фолк</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="99"/>
        <source>Contemporary Folk</source>
        <translation>Современный фолк</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="100"/>
        <source>Folk Rock</source>
        <translation>Фолк-рок</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="101"/>
        <source>New Acoustic</source>
        <translation>Нью-акустик</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="102"/>
        <source>Traditional Folk</source>
        <translation>Традиционный фолк</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="103"/>
        <source>World Folk</source>
        <translation>Фолк народов мира</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="104"/>
        <source>Inspirational</source>
        <translation>Религиозная музыка</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="105"/>
        <source>Christian</source>
        <translation>Христианская музыка</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="106"/>
        <source>Christian Metal</source>
        <translation>Христианский метал</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="107"/>
        <source>Christian Rap</source>
        <translation>Христианский рэп</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="108"/>
        <source>Christian Rock</source>
        <translation>Христианский рок</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="109"/>
        <source>Classic Christian</source>
        <translation>Христианская классика</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="110"/>
        <source>Contemporary Gospel</source>
        <translation>Современный госпел</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="111"/>
        <source>Gospel</source>
        <translation>Госпел</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="112"/>
        <source>Praise/Worship</source>
        <translation>Прославление/поклонение</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="113"/>
        <source>Sermons/Services</source>
        <translation>Проповеди/богослужения</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="114"/>
        <source>Southern Gospel</source>
        <translation>Саутерн-госпел</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="115"/>
        <source>Traditional Gospel</source>
        <translation>Традиционный госпел</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="116"/>
        <source>International</source>
        <translation>Музыка мира</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="117"/>
        <source>African</source>
        <translation>Африканская</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="118"/>
        <source>Arabic</source>
        <translation>Арабская</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="119"/>
        <source>Asian</source>
        <translation>Азиатская</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="120"/>
        <source>Bollywood</source>
        <translation>Болливуд</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="121"/>
        <source>Brazilian</source>
        <translation>Бразильская</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="122"/>
        <source>Caribbean</source>
        <translation>Карибская</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="123"/>
        <source>Celtic</source>
        <translation>Кельтская</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="124"/>
        <source>Chinese</source>
        <translation>Китайская</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="125"/>
        <source>European</source>
        <translation>Европейская</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="126"/>
        <source>Filipino</source>
        <translation>Филиппинская</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="127"/>
        <source>French</source>
        <translation>Французская</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="128"/>
        <source>Greek</source>
        <translation>Греческая</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="129"/>
        <source>Hawaiian/Pacific</source>
        <translation>Гавайская/тихоокеанская</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="130"/>
        <source>Hindi</source>
        <translation>Хинди</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="131"/>
        <source>Indian</source>
        <translation>Индийская</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="132"/>
        <source>Japanese</source>
        <translation>Японская</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="133"/>
        <source>Jewish</source>
        <translation>Еврейская</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="134"/>
        <source>Klezmer</source>
        <translation>Клезмер</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="135"/>
        <source>Korean</source>
        <translation>Корейская</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="136"/>
        <source>Mediterranean</source>
        <translation>Средиземноморская</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="137"/>
        <source>Middle Eastern</source>
        <translation>Ближневосточная</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="138"/>
        <source>North American</source>
        <translation>Североамериканская</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="139"/>
        <source>Russian</source>
        <translation>Русская</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="140"/>
        <source>Soca</source>
        <translation>Сока</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="141"/>
        <source>South American</source>
        <translation>Южноамериканская</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="142"/>
        <source>Tamil</source>
        <translation>Тамильская</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="143"/>
        <source>Worldbeat</source>
        <translation>Ворлдбит</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="144"/>
        <source>Zouk</source>
        <translation>Зук</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="145"/>
        <source>Jazz</source>
        <translation>Джаз</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="146"/>
        <source>Acid Jazz</source>
        <translation>Эйсид-джаз</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="147"/>
        <source>Avant Garde</source>
        <translation>Авангард</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="148"/>
        <source>Big Band</source>
        <translation>Биг-бэнд</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="149"/>
        <source>Bop</source>
        <translation>Бибоп</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="150"/>
        <source>Classic Jazz</source>
        <translation>Классический джаз</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="151"/>
        <source>Cool Jazz</source>
        <translation>Кул-джаз</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="152"/>
        <source>Fusion</source>
        <translation>Фьюжн</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="153"/>
        <source>Hard Bop</source>
        <translation>Хард-боп</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="154"/>
        <source>Latin Jazz</source>
        <translation>Латин-джаз</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="155"/>
        <source>Smooth Jazz</source>
        <translation>Смус-джаз</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="156"/>
        <source>Swing</source>
        <translation>Свинг</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="157"/>
        <source>Vocal Jazz</source>
        <translation>Вокальный джаз</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="158"/>
        <source>World Fusion</source>
        <translation>Ворлд-фьюжн</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="159"/>
        <source>Latin</source>
        <translation>Латиноамериканская музыка</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="160"/>
        <source>Bachata</source>
        <translation>Бачата</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="161"/>
        <source>Banda</source>
        <translation>Банда</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="162"/>
        <source>Bossa Nova</source>
        <translation>Босса-нова</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="163"/>
        <source>Cumbia</source>
        <translation>Кумбия</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="164"/>
        <source>Latin Dance</source>
        <translation>Латиноамериканские танцы</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="165"/>
        <source>Latin Pop</source>
        <translation>Латино-поп</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="166"/>
        <source>Latin Rap/Hip-Hop</source>
        <translation>Латино-рэп/хип-хоп</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="167"/>
        <source>Latin Rock</source>
        <translation>Латино-рок</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="168"/>
        <source>Mariachi</source>
        <translation>Мариачи</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="169"/>
        <source>Merengue</source>
        <translation>Меренге</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="170"/>
        <source>Ranchera</source>
        <translation>Ранчера</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="171"/>
        <source>Reggaeton</source>
        <translation>Реггетон</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="172"/>
        <source>Regional Mexican</source>
        <translation>Мексиканская региональная музыка</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="173"/>
        <source>Salsa</source>
        <translation>Сальса</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="174"/>
        <source>Tango</source>
        <translation>Танго</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="175"/>
        <source>Tejano</source>
        <translation>Техано</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="176"/>
        <source>Tropicalia</source>
        <translation>Тропикалия</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="177"/>
        <source>Metal</source>
        <translation>Метал</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="178"/>
        <source>Black Metal</source>
        <translation>Блэк-метал</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="179"/>
        <source>Classic Metal</source>
        <translation>Классический метал</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="180"/>
        <source>Extreme Metal</source>
        <translation>Экстремальный метал</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="181"/>
        <source>Grindcore</source>
        <translation>Грайндкор</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="182"/>
        <source>Hair Metal</source>
        <translation>Хэйр-метал</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="183"/>
        <source>Heavy Metal</source>
        <translation>Хеви-метал</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="184"/>
        <source>Metalcore</source>
        <translation>Металкор</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="185"/>
        <source>Power Metal</source>
        <translation>Пауэр-метал</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="186"/>
        <source>Progressive Metal</source>
        <translation>Прогрессив-метал</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="187"/>
        <source>Rap Metal</source>
        <translation>Рэп-метал</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="188"/>
        <source>Misc</source>
        <translation>Разное</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="189"/>
        <source>New Age</source>
        <translation>Нью-эйдж</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="190"/>
        <source>Environmental</source>
        <translation>Звуки природы</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="191"/>
        <source>Ethnic Fusion</source>
        <translation>Этно-фьюжн</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="192"/>
        <source>Healing</source>
        <translation>Целительная музыка</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="193"/>
        <source>Meditation</source>
        <translation>Медитация</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="194"/>
        <source>Spiritual</source>
        <translation>Духовная музыка</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="195"/>
        <source>Pop</source>
        <translation>Поп</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="196"/>
        <source>Adult Contemporary</source>
        <translation>Эдалт-контемпорари</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="197"/>
        <source>Barbershop</source>
        <translation>Барбершоп</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="198"/>
        <source>Bubblegum Pop</source>
        <translation>Бабблгам-поп</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="199"/>
        <source>Dance Pop</source>
        <translation>Дэнс-поп</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="200"/>
        <source>Idols</source>
        <translation>Айдолы</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="201"/>
        <source>JPOP</source>
        <translation>J-pop</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="202"/>
        <source>Oldies</source>
        <translation>Олдис</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="203"/>
        <source>Soft Rock</source>
        <translation>Софт-рок</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="204"/>
        <source>Teen Pop</source>
        <translation>Тин-поп</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="205"/>
        <source>Top 40</source>
        <translation>Топ-40</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="206"/>
        <source>World Pop</source>
        <translation>Поп народов мира</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="207"/>
        <source>Public Radio</source>
        <translation>Общественное радио</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="209"/>
        <location filename="../../app/genrenames.h" line="280"/>
        <source>News</source>
        <translation>Новости</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="210"/>
        <location filename="../../app/genrenames.h" line="286"/>
        <source>Sports</source>
        <translation>Спорт</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="211"/>
        <location filename="../../app/genrenames.h" line="274"/>
        <source>Talk</source>
        <translation>Разговорное радио</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="212"/>
        <source>R&amp;B/Urban</source>
        <translation>R&amp;B/урбан</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="213"/>
        <source>Classic R&amp;B</source>
        <translation>Классический R&amp;B</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="214"/>
        <source>Contemporary R&amp;B</source>
        <translation>Современный R&amp;B</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="215"/>
        <source>Doo Wop</source>
        <translation>Ду-воп</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="216"/>
        <source>Funk</source>
        <translation>Фанк</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="217"/>
        <source>Motown</source>
        <translation>Мотаун</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="218"/>
        <source>Neo-Soul</source>
        <translation>Неосоул</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="219"/>
        <source>Quiet Storm</source>
        <translation>Квайет-сторм</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="220"/>
        <source>Soul</source>
        <translation>Соул</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="221"/>
        <source>Urban Contemporary</source>
        <translation>Урбан-контемпорари</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="222"/>
        <source>Rap</source>
        <translation>Рэп</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="223"/>
        <source>Alternative Rap</source>
        <translation>Альтернативный рэп</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="224"/>
        <source>Dirty South</source>
        <translation>Дёрти-саус</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="225"/>
        <source>East Coast Rap</source>
        <translation>Рэп Восточного побережья</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="226"/>
        <source>Freestyle</source>
        <translation>Фристайл</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="227"/>
        <source>Gangsta Rap</source>
        <translation>Гангста-рэп</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="228"/>
        <source>Hip Hop</source>
        <translation>Хип-хоп</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="229"/>
        <source>Mixtapes</source>
        <translation>Микстейпы</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="230"/>
        <source>Old School</source>
        <translation>Олдскул</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="231"/>
        <source>Turntablism</source>
        <translation>Тёрнтейблизм</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="232"/>
        <source>Underground Hip-Hop</source>
        <translation>Андеграунд-хип-хоп</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="233"/>
        <source>West Coast Rap</source>
        <translation>Рэп Западного побережья</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="234"/>
        <source>Reggae</source>
        <translation>Регги</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="235"/>
        <source>Contemporary Reggae</source>
        <translation>Современное регги</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="236"/>
        <source>Dancehall</source>
        <translation>Дансхолл</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="237"/>
        <source>Dub</source>
        <translation>Даб</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="238"/>
        <source>Pop-Reggae</source>
        <translation>Поп-регги</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="239"/>
        <source>Ragga</source>
        <translation>Рагга</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="240"/>
        <source>Reggae Roots</source>
        <translation>Рутс-регги</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="241"/>
        <source>Rock Steady</source>
        <translation>Рокстеди</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="242"/>
        <source>Rock</source>
        <translation>Рок</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="243"/>
        <source>Adult Album Alternative</source>
        <translation>Альбомная альтернатива для взрослых</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="244"/>
        <source>British Invasion</source>
        <translation>Британское вторжение</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="245"/>
        <source>Classic Rock</source>
        <translation>Классический рок</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="246"/>
        <source>Garage Rock</source>
        <translation>Гаражный рок</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="247"/>
        <source>Glam</source>
        <translation>Глэм-рок</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="248"/>
        <source>Hard Rock</source>
        <translation>Хард-рок</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="249"/>
        <source>Jam Bands</source>
        <translation>Джем-бэнды</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="250"/>
        <source>Piano Rock</source>
        <translation>Пиано-рок</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="251"/>
        <source>Prog Rock</source>
        <translation>Прог-рок</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="252"/>
        <source>Psychedelic</source>
        <translation>Психоделика</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="253"/>
        <source>Rock &amp; Roll</source>
        <translation>Рок-н-ролл</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="254"/>
        <source>Rockabilly</source>
        <translation>Рокабилли</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="255"/>
        <source>Singer/Songwriter</source>
        <translation>Авторы-исполнители</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="256"/>
        <source>Surf</source>
        <translation>Сёрф</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="257"/>
        <source>Seasonal/Holiday</source>
        <translation>Сезонная/праздничная</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="258"/>
        <source>Anniversary</source>
        <translation>Годовщина</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="259"/>
        <source>Birthday</source>
        <translation>День рождения</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="260"/>
        <source>Christmas</source>
        <translation>Рождество</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="261"/>
        <source>Halloween</source>
        <translation>Хеллоуин</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="262"/>
        <source>Hanukkah</source>
        <translation>Ханука</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="263"/>
        <source>Honeymoon</source>
        <translation>Медовый месяц</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="264"/>
        <source>Kwanzaa</source>
        <translation>Кванза</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="265"/>
        <source>Valentine</source>
        <translation>День святого Валентина</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="266"/>
        <source>Wedding</source>
        <translation>Свадьба</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="267"/>
        <source>Winter</source>
        <translation>Зима</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="268"/>
        <source>Soundtracks</source>
        <translation>Саундтреки</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="269"/>
        <source>Anime</source>
        <translation>Аниме</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="270"/>
        <source>Kids</source>
        <translation>Для детей</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="271"/>
        <source>Original Score</source>
        <translation>Музыка к фильмам</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="272"/>
        <source>Showtunes</source>
        <translation>Мюзиклы</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="273"/>
        <source>Video Game Music</source>
        <translation>Музыка из видеоигр</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="275"/>
        <source>BlogTalk</source>
        <translation>Блог-радио</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="276"/>
        <source>Comedy</source>
        <translation>Юмор</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="277"/>
        <source>Community</source>
        <translation>Местное радио</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="278"/>
        <source>Educational</source>
        <translation>Образование</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="279"/>
        <source>Government</source>
        <translation>Правительство</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="281"/>
        <source>Old Time Radio</source>
        <translation>Ретро-радио</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="282"/>
        <source>Other Talk</source>
        <translation>Другие разговорные</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="283"/>
        <source>Political</source>
        <translation>Политика</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="284"/>
        <source>Scanner</source>
        <translation>Радиосканер</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="285"/>
        <source>Spoken Word</source>
        <translation>Художественное слово</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="287"/>
        <source>Technology</source>
        <translation>Технологии</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="288"/>
        <source>Themes</source>
        <translation>Темы</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="289"/>
        <source>Adult</source>
        <translation>Для взрослых</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="290"/>
        <source>Best Of</source>
        <translation>Лучшее</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="291"/>
        <source>Chill</source>
        <translation>Чилл</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="292"/>
        <source>Eclectic</source>
        <translation>Эклектика</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="293"/>
        <source>Experimental</source>
        <translation>Экспериментальная</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="294"/>
        <source>Female</source>
        <translation>Женский вокал</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="295"/>
        <source>Heartache</source>
        <translation>Разбитое сердце</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="296"/>
        <source>Instrumental</source>
        <translation>Инструментальная</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="297"/>
        <source>LGBT</source>
        <translation>ЛГБТ</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="298"/>
        <source>Love/Romance</source>
        <translation>Любовь/романтика</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="299"/>
        <source>Party Mix</source>
        <translation>Для вечеринок</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="300"/>
        <source>Patriotic</source>
        <translation>Патриотическая</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="301"/>
        <source>Rainy Day Mix</source>
        <translation>Для дождливого дня</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="302"/>
        <source>Reality</source>
        <translation>Реалити</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="303"/>
        <source>Sexy</source>
        <translation>Секси</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="304"/>
        <source>Shuffle</source>
        <translation>Вперемешку</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="305"/>
        <source>Travel Mix</source>
        <translation>Для путешествий</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="306"/>
        <source>Tribute</source>
        <translation>Трибьют</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="307"/>
        <source>Trippy</source>
        <translation>Трипповая</translation>
    </message>
    <message>
        <location filename="../../app/genrenames.h" line="308"/>
        <source>Work Mix</source>
        <translation>Для работы</translation>
    </message>
</context>
<context>
    <name>HeardDock</name>
    <message>
        <location filename="../../app/hearddock.cpp" line="12"/>
        <source>Heard</source>
        <translation>Прослушанное</translation>
    </message>
    <message>
        <location filename="../../app/hearddock.cpp" line="20"/>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <location filename="../../app/hearddock.cpp" line="20"/>
        <source>Station</source>
        <translation>Станция</translation>
    </message>
    <message>
        <location filename="../../app/hearddock.cpp" line="20"/>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <location filename="../../app/hearddock.cpp" line="49"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location filename="../../app/hearddock.cpp" line="50"/>
        <source>Save this song whole, from its title to the next</source>
        <translation>Сохранить эту песню целиком, от её названия до следующего</translation>
    </message>
    <message>
        <location filename="../../app/hearddock.cpp" line="62"/>
        <source>Add to wishlist</source>
        <translation>Добавить в список желаний</translation>
    </message>
    <message>
        <location filename="../../app/hearddock.cpp" line="87"/>
        <source>Partly out of the buffer</source>
        <translation>Частично вне буфера</translation>
    </message>
    <message>
        <location filename="../../app/hearddock.cpp" line="94"/>
        <source>No longer in the buffer</source>
        <translation>Больше нет в буфере</translation>
    </message>
</context>
<context>
    <name>HlsStream</name>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="237"/>
        <source>The HLS station&apos;s playlist was reloaded %1 times in a row without pause and brought no new audio; the station was stopped.</source>
        <translation>Плейлист станции HLS был загружен заново %1 раз подряд без паузы и не принёс нового звука; станция остановлена.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="324"/>
        <source>The HLS playlist names itself as one of its variants.</source>
        <translation>Плейлист HLS называет самого себя одним из своих вариантов.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="328"/>
        <source>The HLS master playlist names another master playlist; only one level of master playlists is played.</source>
        <translation>Главный плейлист HLS ссылается на другой главный плейлист; воспроизводится только один уровень главных плейлистов.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="396"/>
        <location filename="../../stream/hlsdemuxer.cpp" line="450"/>
        <source>The HLS station could not be opened: %1</source>
        <translation>Не удалось открыть HLS-станцию: %1</translation>
    </message>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="439"/>
        <source>The HLS playlist names an address that is neither http nor https: %1</source>
        <translation>Плейлист HLS указывает адрес, который не является ни http, ни https: %1</translation>
    </message>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="445"/>
        <source>The HLS station did not answer for %1 seconds.</source>
        <translation>HLS-станция не отвечала %1 с.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="480"/>
        <source>The HLS station sends no AAC audio.</source>
        <translation>HLS-станция не передаёт звук AAC.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="529"/>
        <source>The HLS station&apos;s playlist brought no new audio for %1 seconds.</source>
        <translation>Плейлист станции HLS не приносил нового звука %1 секунд.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="535"/>
        <source>The HLS station sent no audio for %1 seconds.</source>
        <translation>HLS-станция не передавала звук %1 с.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="538"/>
        <source>The HLS station ended its stream.</source>
        <translation>HLS-станция завершила поток.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsdemuxer.cpp" line="542"/>
        <source>The HLS stream broke off: %1</source>
        <translation>HLS-поток прервался: %1</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="54"/>
        <source>Only http and https addresses can be played as HLS: %1</source>
        <translation>Как HLS можно воспроизводить только адреса http и https: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="184"/>
        <source>Title encoding</source>
        <translation>Кодировка названий</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="197"/>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="204"/>
        <source>Watch for wishlist songs</source>
        <translation>Следить за песнями из списка желаний</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="208"/>
        <source>Watch all favourites</source>
        <translation>Следить за всем избранным</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="216"/>
        <source>The title encoding could not be kept: %1</source>
        <translation>Не удалось сохранить кодировку названий: %1</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="212"/>
        <source>Unfinished songs from an earlier run: %1, kept as &quot;NAME.incomplete&quot; files in %2</source>
        <translation>Незавершённые песни прошлого запуска: %1, сохранены как файлы «NAME.incomplete» в %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="264"/>
        <source>Reconnecting...</source>
        <translation>Переподключение...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="427"/>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="429"/>
        <source>Exit the application</source>
        <translation>Выйти из приложения</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="432"/>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="433"/>
        <source>Show the application&apos;s About box</source>
        <translation>Показать сведения о программе</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="436"/>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="437"/>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="440"/>
        <location filename="../../app/mainwindow.cpp" line="526"/>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="442"/>
        <source>Show the application&apos;s Help</source>
        <translation>Показать справку по программе</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="445"/>
        <source>&amp;Auto Record</source>
        <translation>&amp;Автозапись</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="446"/>
        <source>Auto Record</source>
        <translation>Автозапись</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="447"/>
        <source>Auto Record all songs</source>
        <translation>Автоматически записывать все песни</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="451"/>
        <source>&amp;Play/Stop</source>
        <translation>&amp;Воспроизведение/Стоп</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="452"/>
        <location filename="../../app/mainwindow.cpp" line="453"/>
        <source>Play/Stop</source>
        <translation>Воспроизведение/Стоп</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="459"/>
        <source>&amp;Save Current song</source>
        <translation>&amp;Сохранить текущую песню</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="460"/>
        <location filename="../../app/mainwindow.cpp" line="461"/>
        <source>Save Current song</source>
        <translation>Сохранить текущую песню</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="466"/>
        <source>Pause/&amp;Resume</source>
        <translation>Пауза/&amp;Продолжить</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="469"/>
        <source>&amp;Back 15 s</source>
        <translation>&amp;Назад на 15 с</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="471"/>
        <source>&amp;Forward 15 s</source>
        <translation>&amp;Вперёд на 15 с</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="473"/>
        <source>Sa&amp;ve previous song</source>
        <translation>Сохранить пре&amp;дыдущую песню</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="475"/>
        <source>&amp;Live</source>
        <translation>&amp;Прямой эфир</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="479"/>
        <source>&amp;Update station list...</source>
        <translation>&amp;Обновить список станций...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="480"/>
        <source>Update station list...</source>
        <translation>Обновить список станций...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="483"/>
        <source>Volume &amp;up</source>
        <translation>&amp;Громче</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="486"/>
        <source>Volume &amp;down</source>
        <translation>&amp;Тише</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="492"/>
        <source>&amp;Mute</source>
        <translation>&amp;Без звука</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="500"/>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="503"/>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="507"/>
        <source>&amp;Playback</source>
        <translation>&amp;Воспроизведение</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="522"/>
        <source>&amp;View</source>
        <translation>Ви&amp;д</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="533"/>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="539"/>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="555"/>
        <source>&amp;Recordings</source>
        <translation>&amp;Записи</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="558"/>
        <source>&amp;Songs</source>
        <translation>&amp;Песни</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="561"/>
        <source>&amp;Heard</source>
        <translation>Прослу&amp;шанное</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="574"/>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="590"/>
        <source>If you close Tunecatch, it will stop recording.
All unfinished recordings will be interrupted.
Are you sure you want to exit?</source>
        <translation>Если закрыть Tunecatch, запись будет остановлена.
Все незавершённые записи будут прерваны.
Вы действительно хотите выйти?</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="596"/>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="597"/>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="616"/>
        <source>Choose a genre on the left, or type a name, genre or country into the search field to find a station.</source>
        <translation>Выберите жанр слева или введите название, жанр или страну в поле поиска, чтобы найти станцию.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="620"/>
        <source>No stations in this genre.</source>
        <translation>В этом жанре нет станций.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="624"/>
        <source>No station matches the search. Try fewer or other words.</source>
        <translation>Ни одна станция не подходит под запрос. Попробуйте меньше слов или другие слова.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="629"/>
        <source>Ctrl+D keeps the station chosen here, among the favourites.</source>
        <translation>Ctrl+D добавляет выбранную станцию сюда, в избранное.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="632"/>
        <source>No station played yet.</source>
        <translation>Вы ещё не слушали ни одной станции.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="727"/>
        <source>The user guide could not be opened here. It is at:
%1</source>
        <translation>Не удалось открыть руководство пользователя здесь. Оно находится по адресу:
%1</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="166"/>
        <source>This station is temporarily unavailable!</source>
        <translation>Эта станция временно недоступна!</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="81"/>
        <source>Resolving</source>
        <translation>Определение адреса</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="84"/>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="87"/>
        <source>Can&apos;t resolve</source>
        <translation>Не удаётся определить адрес</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="90"/>
        <source>Can&apos;t connect</source>
        <translation>Не удаётся подключиться</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="93"/>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="96"/>
        <source>Playing</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="108"/>
        <source>Refused: %1</source>
        <translation>Отклонено: %1</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="246"/>
        <location filename="../../app/mainwindow_songs.cpp" line="99"/>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="65"/>
        <source>Find a station by its name, genre, tags, country or language</source>
        <translation>Найти станцию по названию, жанру, тегам, стране или языку</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="70"/>
        <source>Play a stream address or a playlist</source>
        <translation>Воспроизвести адрес потока или плейлист</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="298"/>
        <source>Add to favourites</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="75"/>
        <source>Add the chosen station to the favourites, or remove it</source>
        <translation>Добавить выбранную станцию в избранное или убрать её оттуда</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="88"/>
        <source>Find station</source>
        <translation>Найти станцию</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="103"/>
        <source>Recently played</source>
        <translation>Недавно прослушанные</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="104"/>
        <source>Favourites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="493"/>
        <location filename="../../app/mainwindow_find.cpp" line="133"/>
        <location filename="../../app/mainwindow_find.cpp" line="134"/>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="141"/>
        <location filename="../../app/mainwindow_find.cpp" line="142"/>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="223"/>
        <source>The station list cannot be searched.</source>
        <translation>Поиск по списку станций невозможен.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="298"/>
        <source>Remove from favourites</source>
        <translation>Убрать из избранного</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="303"/>
        <source>Copy stream address</source>
        <translation>Копировать адрес потока</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="311"/>
        <source>Open home page</source>
        <translation>Открыть домашнюю страницу</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="322"/>
        <source>The favourites could not be kept: %1</source>
        <translation>Не удалось сохранить избранное: %1</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="326"/>
        <source>%1 is now among the favourites.</source>
        <translation>%1 теперь в избранном.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="327"/>
        <source>%1 is no longer among the favourites.</source>
        <translation>%1 больше не в избранном.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="411"/>
        <location filename="../../app/mainwindow_find.cpp" line="479"/>
        <source>The playlist %1 cannot be read: %2</source>
        <translation>Не удаётся прочитать плейлист %1: %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="412"/>
        <source>The playlist %1 could not be fetched: %2</source>
        <translation>Не удалось загрузить плейлист %1: %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="409"/>
        <source>The playlist %1 holds no http or https stream address.</source>
        <translation>В плейлисте %1 нет адреса потока http или https.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="63"/>
        <source>&amp;Find station...</source>
        <translation>&amp;Найти станцию...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="68"/>
        <source>&amp;Open address...</source>
        <translation>&amp;Открыть адрес...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="73"/>
        <location filename="../../app/mainwindow_find.cpp" line="343"/>
        <source>Add to fa&amp;vourites</source>
        <translation>Добавить в &amp;избранное</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="78"/>
        <source>Ex&amp;port favourites...</source>
        <translation>&amp;Экспортировать избранное...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="80"/>
        <source>&amp;Import favourites...</source>
        <translation>&amp;Импортировать избранное...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="115"/>
        <source>Sl&amp;eep timer</source>
        <translation>Таймер с&amp;на</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="120"/>
        <source>&amp;Off</source>
        <translation>&amp;Выключен</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="120"/>
        <source>&amp;%1 minutes</source>
        <translation>&amp;%1 минут</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="187"/>
        <source>Volume: %1%</source>
        <translation>Громкость: %1%</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="343"/>
        <source>Remove from fa&amp;vourites</source>
        <translation>Убрать из &amp;избранного</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="444"/>
        <source>Export favourites</source>
        <translation>Экспорт избранного</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="444"/>
        <source>Playlists (*.m3u)</source>
        <translation>Плейлисты (*.m3u)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="458"/>
        <source>The favourites could not be written to %1: %2</source>
        <translation>Не удалось записать избранное в %1: %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="461"/>
        <source>Favourites written to %1: %2</source>
        <translation>Избранное записано в %1: %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="467"/>
        <source>Import favourites</source>
        <translation>Импорт избранного</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="468"/>
        <source>Playlists (*.m3u *.m3u8 *.pls)</source>
        <translation>Плейлисты (*.m3u *.m3u8 *.pls)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="490"/>
        <source>Favourites added from %1: %2</source>
        <translation>Добавлено в избранное из %1: %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="520"/>
        <source>Playback stops in %1 minutes.</source>
        <translation>Воспроизведение остановится через %1 минут.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="75"/>
        <source>&amp;Scheduled recordings...</source>
        <translation>&amp;Запланированные записи...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="76"/>
        <source>Record stations at set times</source>
        <translation>Записывать станции в заданное время</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="82"/>
        <source>&amp;Wishlist...</source>
        <translation>Список &amp;желаний...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="83"/>
        <source>The songs kept from the stations you watch</source>
        <translation>Песни, которые сохраняются со станций, за которыми вы следите</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="86"/>
        <source>Add playing song to w&amp;ishlist</source>
        <translation>Добавить играющую песню в список &amp;желаний</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="87"/>
        <source>Keep this song whenever a watched station plays it</source>
        <translation>Сохранять эту песню всякий раз, когда её играет станция, за которой вы следите</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="172"/>
        <source>Caught &quot;%1&quot; from %2: %3</source>
        <translation>«%1» со станции %2 сохранена: %3</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="175"/>
        <source>Wishlist song caught</source>
        <translation>Песня из списка желаний сохранена</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="217"/>
        <location filename="../../app/mainwindow_recordings.cpp" line="236"/>
        <source>%1 has no address to record from.</source>
        <translation>У %1 нет адреса для записи.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="325"/>
        <source>No song title to add to the wishlist.</source>
        <translation>Нет названия песни, которое можно добавить в список желаний.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="329"/>
        <source>The wishlist could not be written: %1</source>
        <translation>Не удалось записать список желаний: %1</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="332"/>
        <source>&quot;%1&quot; is on the wishlist.</source>
        <translation>«%1» есть в списке желаний.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="367"/>
        <source>The watched stations could not be kept: %1</source>
        <translation>Не удалось сохранить станции, за которыми вы следите: %1</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="393"/>
        <source>%1 announces no song titles: it cannot be watched for wishlist songs and is no longer watched.</source>
        <translation>%1 не передаёт названия песен: за ней нельзя следить ради списка желаний, слежение прекращено.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="460"/>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="465"/>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="202"/>
        <source>Record in background</source>
        <translation>Записывать в фоне</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_cuts.cpp" line="53"/>
        <source>titles come on time</source>
        <translation>названия приходят вовремя</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_cuts.cpp" line="54"/>
        <source>titles come %1 s early</source>
        <translation>названия приходят на %1 с раньше</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_cuts.cpp" line="55"/>
        <source>titles come %1 s late</source>
        <translation>названия приходят на %1 с позже</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_cuts.cpp" line="65"/>
        <source>Set cut offset...</source>
        <translation>Задать сдвиг разреза...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_cuts.cpp" line="71"/>
        <source>Cut offset</source>
        <translation>Сдвиг разреза</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_cuts.cpp" line="72"/>
        <source>Seconds from a title to its song&apos;s start (positive when the station&apos;s titles come early, negative when they come late):</source>
        <translation>Секунды от названия до начала песни (положительные, если названия станции приходят раньше, отрицательные, если позже):</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_cuts.cpp" line="78"/>
        <source>Reset cut offset</source>
        <translation>Сбросить сдвиг разреза</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_cuts.cpp" line="87"/>
        <source>The cut offset could not be kept: %1</source>
        <translation>Не удалось сохранить сдвиг разреза: %1</translation>
    </message>
</context>
<context>
    <name>Mp4Remux</name>
    <message>
        <location filename="../../recording/mp4remux.cpp" line="153"/>
        <source>the AAC channel configuration is not in the frame headers</source>
        <translation>конфигурация каналов AAC не указана в заголовках кадров</translation>
    </message>
    <message>
        <location filename="../../recording/mp4remux.cpp" line="160"/>
        <source>the AAC audio configuration changes within the song</source>
        <translation>конфигурация звука AAC меняется внутри песни</translation>
    </message>
    <message>
        <location filename="../../recording/mp4remux.cpp" line="165"/>
        <source>AAC frames with more than one block of audio data</source>
        <translation>кадры AAC с более чем одним блоком звуковых данных</translation>
    </message>
    <message>
        <location filename="../../recording/mp4remux.cpp" line="233"/>
        <source>no AAC audio</source>
        <translation>нет звука AAC</translation>
    </message>
    <message>
        <location filename="../../recording/mp4remux.cpp" line="439"/>
        <source>%1 exists already</source>
        <translation>%1 уже существует</translation>
    </message>
</context>
<context>
    <name>NowPlaying</name>
    <message>
        <location filename="../../app/nowplaying.cpp" line="120"/>
        <source>● Recording</source>
        <translation>● Запись</translation>
    </message>
    <message>
        <location filename="../../app/nowplaying.cpp" line="123"/>
        <source>Saved ✓</source>
        <translation>Сохранено ✓</translation>
    </message>
    <message>
        <location filename="../../app/nowplaying.cpp" line="126"/>
        <source>Too short, not kept</source>
        <translation>Слишком короткая, не сохранена</translation>
    </message>
    <message>
        <location filename="../../app/nowplaying.cpp" line="140"/>
        <source>Sleep in %1:%2</source>
        <translation>Остановка через %1:%2</translation>
    </message>
    <message>
        <location filename="../../app/nowplaying.cpp" line="179"/>
        <source>Paused, %1 behind live</source>
        <translation>Пауза, %1 от прямого эфира</translation>
    </message>
    <message>
        <location filename="../../app/nowplaying.cpp" line="180"/>
        <source>%1 behind live</source>
        <translation>%1 от прямого эфира</translation>
    </message>
</context>
<context>
    <name>OpenAddress</name>
    <message>
        <location filename="../../directory/openaddress.cpp" line="100"/>
        <source>Enter a stream address, a playlist address or a playlist file.</source>
        <translation>Введите адрес потока, адрес плейлиста или файл плейлиста.</translation>
    </message>
    <message>
        <location filename="../../directory/openaddress.cpp" line="112"/>
        <source>The address %1 names no server.</source>
        <translation>В адресе %1 не указан сервер.</translation>
    </message>
    <message>
        <location filename="../../directory/openaddress.cpp" line="117"/>
        <source>Only http and https addresses can be played: %1</source>
        <translation>Воспроизводить можно только адреса http и https: %1</translation>
    </message>
    <message>
        <location filename="../../directory/openaddress.cpp" line="120"/>
        <source>%1 is neither a web address (http://...) nor a playlist file.</source>
        <translation>%1 не является ни веб-адресом (http://...), ни файлом плейлиста.</translation>
    </message>
    <message>
        <location filename="../../directory/openaddress.cpp" line="125"/>
        <source>Only .pls and .m3u playlists can be opened from a file: %1</source>
        <translation>Из файла можно открыть только плейлисты .pls и .m3u: %1</translation>
    </message>
</context>
<context>
    <name>OpenAddressDlg</name>
    <message>
        <location filename="../../dialogs/openaddressdlg.cpp" line="16"/>
        <source>Open address</source>
        <translation>Открыть адрес</translation>
    </message>
    <message>
        <location filename="../../dialogs/openaddressdlg.cpp" line="19"/>
        <source>Stream address, playlist address (.pls, .m3u) or playlist file:</source>
        <translation>Адрес потока, адрес плейлиста (.pls, .m3u) или файл плейлиста:</translation>
    </message>
    <message>
        <location filename="../../dialogs/openaddressdlg.cpp" line="27"/>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <location filename="../../dialogs/openaddressdlg.cpp" line="30"/>
        <source>Add to favourites</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <location filename="../../dialogs/openaddressdlg.cpp" line="38"/>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <location filename="../../dialogs/openaddressdlg.cpp" line="80"/>
        <source>Open playlist</source>
        <translation>Открыть плейлист</translation>
    </message>
    <message>
        <location filename="../../dialogs/openaddressdlg.cpp" line="81"/>
        <source>Playlists (*.pls *.m3u *.m3u8)</source>
        <translation>Плейлисты (*.pls *.m3u *.m3u8)</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="20"/>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="23"/>
        <source>Load album art</source>
        <translation>Загружать обложки альбомов</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="29"/>
        <source>Play stations that answer as web servers (Icecast)</source>
        <translation>Воспроизводить станции, отвечающие как веб-серверы (Icecast)</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="30"/>
        <source>Play AAC and HLS stations</source>
        <translation>Воспроизводить станции AAC и HLS</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="37"/>
        <source>Reconnect when a station drops</source>
        <translation>Переподключаться, если станция отключилась</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="38"/>
        <source>Write tags into saved songs</source>
        <translation>Записывать теги в сохранённые песни</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="39"/>
        <source>Cut songs at MP3 frame boundaries</source>
        <translation>Разрезать песни по границам кадров MP3</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="45"/>
        <source>Find each song&apos;s true start and end</source>
        <translation>Находить настоящие начало и конец каждой песни</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="52"/>
        <source>Don&apos;t keep a song already saved</source>
        <translation>Не сохранять песню, которая уже сохранена</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="53"/>
        <source>Show a desktop notification for each new title</source>
        <translation>Показывать уведомление на рабочем столе при каждой новой песне</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="55"/>
        <source>Image search</source>
        <translation>Поиск изображений</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="74"/>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="75"/>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="76"/>
        <source>Covers</source>
        <translation>Обложки</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="77"/>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="80"/>
        <source>Play Ogg Vorbis and Opus stations</source>
        <translation>Играть станции Ogg Vorbis и Opus</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="86"/>
        <location filename="../../dialogs/optionsdlg.cpp" line="189"/>
        <source>Music Folder</source>
        <translation>Папка с музыкой</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="87"/>
        <source>Don&apos;t save songs less than (sec)</source>
        <translation>Не сохранять песни короче (сек)</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="96"/>
        <source>First cover source</source>
        <translation>Первый источник обложек</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="91"/>
        <source>Look for the silence between songs within (sec)</source>
        <translation>Искать тишину между песнями в пределах (сек)</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="105"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="115"/>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="32"/>
        <source>.aac files (ADTS)</source>
        <translation>файлы .aac (ADTS)</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="33"/>
        <source>.m4a files (MP4)</source>
        <translation>файлы .m4a (MP4)</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="88"/>
        <source>Keep AAC songs as</source>
        <translation>Сохранять песни AAC как</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="83"/>
        <source>Keep running in the notification area when the window closes</source>
        <translation>Продолжать работу в области уведомлений после закрытия окна</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <location filename="../../playback/player.cpp" line="187"/>
        <source>Paused longer than the buffer holds: its oldest audio is dropped.</source>
        <translation>Пауза длиннее, чем вмещает буфер: самый старый звук отброшен.</translation>
    </message>
</context>
<context>
    <name>PlaylistFile</name>
    <message>
        <location filename="../../directory/playlist.cpp" line="108"/>
        <source>The playlist is too large: more than %1 MiB.</source>
        <translation>Плейлист слишком велик: больше %1 МиБ.</translation>
    </message>
</context>
<context>
    <name>RecordCommand</name>
    <message>
        <location filename="../../record/recordcommand.cpp" line="312"/>
        <source>Unfinished songs from an earlier run: %1, kept as &quot;NAME.incomplete&quot; files in %2</source>
        <translation>Незавершённые песни прошлого запуска: %1, сохранены как файлы «NAME.incomplete» в %2</translation>
    </message>
    <message>
        <location filename="../../directory/openaddress.cpp" line="72"/>
        <source>An HLS playlist (.m3u8) is recorded from its http or https address, not from a file.</source>
        <translation>Плейлист HLS (.m3u8) записывается по его адресу http или https, а не из файла.</translation>
    </message>
    <message>
        <location filename="../../directory/openaddress.cpp" line="79"/>
        <source>Not a stream address (http or https) or a .pls or .m3u playlist.</source>
        <translation>Это не адрес потока (http или https) и не плейлист .pls или .m3u.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="374"/>
        <source>The playlist could not be read: %1</source>
        <translation>Не удалось прочитать плейлист: %1</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="367"/>
        <source>The playlist names no stream address.</source>
        <translation>В плейлисте нет адреса потока.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="385"/>
        <source>The playlist names the HLS stream %1, which is recorded only with the AAC option (--aac, or &quot;Play AAC and HLS stations&quot; in Tunecatch&apos;s options).</source>
        <translation>Плейлист указывает на поток HLS %1, который записывается только с параметром AAC (--aac или «Воспроизводить станции AAC и HLS» в настройках Tunecatch).</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="393"/>
        <source>The playlist names %1, which cannot be recorded.</source>
        <translation>В плейлисте указан %1, его нельзя записать.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="447"/>
        <source>%1: kept &quot;%2&quot; in %3</source>
        <translation>%1: «%2» сохранена в %3</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="442"/>
        <source>(untitled)</source>
        <translation>(без названия)</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="446"/>
        <source>%1: caught &quot;%2&quot; in %3</source>
        <translation>%1: «%2» сохранена в %3</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="460"/>
        <source>%1: cannot record: %2</source>
        <translation>%1: запись невозможна: %2</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="473"/>
        <source>%1: stopped: %2</source>
        <translation>%1: остановлено: %2</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="526"/>
        <source>Recording %1, reconnecting %2, stopped %3; %4 songs kept; %5 MiB received</source>
        <translation>Запись %1, переподключение %2, остановлено %3; сохранено песен: %4; получено %5 МиБ</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="585"/>
        <source>%1: nothing recorded: the folder %2 cannot be written.</source>
        <translation>%1: ничего не записано: в папку %2 нельзя записывать.</translation>
    </message>
</context>
<context>
    <name>RecordCommandLine</name>
    <message>
        <location filename="../../record/recordcommand.cpp" line="101"/>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="102"/>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="104"/>
        <source>Music folder in which each station gets its folder.</source>
        <translation>Папка музыки, в которой каждая станция получает свою папку.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="105"/>
        <source>DIR</source>
        <translation>ПАПКА</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="108"/>
        <source>Stop after this long (seconds, or a number with s, m or h).</source>
        <translation>Остановиться через это время (секунды или число с s, m или h).</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="108"/>
        <source>TIME</source>
        <translation>ВРЕМЯ</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="111"/>
        <source>Minimum song length in seconds (5 to 120); shorter songs are not kept.</source>
        <translation>Минимальная длина песни в секундах (от 5 до 120); более короткие не сохраняются.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="112"/>
        <location filename="../../record/recordcommand.cpp" line="117"/>
        <location filename="../../record/recordcommand.cpp" line="122"/>
        <source>SECONDS</source>
        <translation>СЕКУНДЫ</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="115"/>
        <source>With frame cuts, cut at the quietest point this many seconds (0 to 10) either side of a title change; 0 is off.</source>
        <translation>При резке по кадрам резать в самом тихом месте в пределах стольких секунд (от 0 до 10) до или после смены названия; 0 — выключено.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="125"/>
        <source>Milliseconds before the first reconnect try; each further try waits twice as long.</source>
        <translation>Миллисекунды до первой попытки переподключения; каждая следующая ждёт вдвое дольше.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="127"/>
        <source>MS</source>
        <translation>МС</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="136"/>
        <source>Write an ID3v2.4 tag into every kept song.</source>
        <translation>Записывать тег ID3v2.4 в каждую сохранённую песню.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="92"/>
        <source>Taken from Tunecatch&apos;s options: the music folder, the minimum song length, tags, frame cuts and the silence search, skipping duplicates, stations that answer as web servers, AAC and HLS stations and how their songs are kept (.aac or .m4a), reconnecting, and the character set chosen for a station&apos;s titles.</source>
        <translation>Берётся из настроек Tunecatch: папка музыки, минимальная длина песни, теги, разрезы по кадрам и поиск тишины, пропуск повторов, станции, отвечающие как веб-серверы, станции AAC и HLS и то, как сохраняются их песни (.aac или .m4a), повторное подключение и кодировка, выбранная для названий песен станции.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="87"/>
        <source>Records internet radio stations into one file per song, without playing them.
Each ADDRESS (a stream address, a .pls or .m3u playlist on the web or in a file, or the web address of an HLS playlist, .m3u8) is recorded into a folder named after its station. The defaults come from Tunecatch&apos;s settings.</source>
        <translation>Записывает интернет-радиостанции без воспроизведения, по файлу на песню.
Каждый АДРЕС (адрес потока, плейлист .pls или .m3u в сети или в файле либо веб-адрес плейлиста HLS, .m3u8) записывается в папку с названием станции. Значения по умолчанию берутся из настроек Tunecatch.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="97"/>
        <source>Exit status: 0 when done, 1 for a wrong command line, 2 when an address could not be recorded or a station recorded nothing because its folder cannot be written.</source>
        <translation>Код выхода: 0 по завершении, 1 при неверной командной строке, 2 если адрес не удалось записать или станция ничего не записала, потому что в её папку нельзя записывать.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="120"/>
        <source>Start each song this many seconds (-10 to 10) after its title: positive when the station&apos;s titles come early, negative when they come late. Implies --adjust-cuts.</source>
        <translation>Начинать каждую песню через столько секунд (от -10 до 10) после её названия: положительное значение, если названия станции приходят раньше, отрицательное, если позже. Включает --adjust-cuts.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="130"/>
        <source>Keep only the songs this wishlist names: a UTF-8 file with one &quot;Artist - Title&quot;, &quot;Artist&quot; or &quot;* - Title&quot; a line, each optionally followed by words to rule out (&quot;!live&quot;) and &quot;+again&quot; to keep a song kept before; # starts a comment.</source>
        <translation>Сохранять только песни из этого списка желаний: файл UTF-8 с одной записью &quot;Artist - Title&quot;, &quot;Artist&quot; или &quot;* - Title&quot; в строке, за каждой могут следовать исключаемые слова (&quot;!live&quot;) и &quot;+again&quot;, чтобы сохранить уже сохранённую песню снова; # начинает комментарий.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="133"/>
        <source>FILE</source>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="137"/>
        <source>Write no tags.</source>
        <translation>Не записывать теги.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="139"/>
        <source>Cut songs at MP3 or AAC (ADTS) frame boundaries.</source>
        <translation>Резать песни по границам кадров MP3 или AAC (ADTS).</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="141"/>
        <source>Cut songs exactly where the title changes.</source>
        <translation>Резать песни точно там, где меняется название.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="143"/>
        <source>Do not keep a song whose title is saved already.</source>
        <translation>Не сохранять песню, название которой уже сохранено.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="145"/>
        <source>Keep songs saved already again.</source>
        <translation>Сохранять уже сохранённые песни снова.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="147"/>
        <source>Also record stations that answer as web servers.</source>
        <translation>Записывать также станции, отвечающие как веб-серверы.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="149"/>
        <source>Refuse stations that answer as web servers.</source>
        <translation>Отклонять станции, отвечающие как веб-серверы.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="150"/>
        <source>Connect again when a station drops.</source>
        <translation>Переподключаться, когда станция обрывается.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="152"/>
        <source>Stop recording a station when it drops.</source>
        <translation>Прекращать запись станции, когда она обрывается.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="154"/>
        <source>Also record stations that send AAC audio, and HLS stations.</source>
        <translation>Записывать также станции, передающие звук AAC, и станции HLS.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="156"/>
        <source>Refuse stations that send AAC audio, and HLS stations.</source>
        <translation>Отклонять станции, передающие звук AAC, и станции HLS.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="157"/>
        <source>Keep AAC songs in MP4 files (.m4a).</source>
        <translation>Сохранять песни AAC в файлах MP4 (.m4a).</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="159"/>
        <source>Keep AAC songs as they are sent (.aac).</source>
        <translation>Сохранять песни AAC в том виде, в каком они передаются (.aac).</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="161"/>
        <source>Find each song&apos;s true start and end, learning each station&apos;s delay between its titles and its songs.</source>
        <translation>Находить настоящие начало и конец каждой песни, узнавая задержку каждой станции между названиями и песнями.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="164"/>
        <source>Cut songs where the titles come.</source>
        <translation>Разрезать песни там, где приходят названия.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="165"/>
        <source>Also record Ogg Vorbis and Opus stations.</source>
        <translation>Записывать также станции Ogg Vorbis и Opus.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="166"/>
        <source>Refuse Ogg Vorbis and Opus stations.</source>
        <translation>Отказываться от станций Ogg Vorbis и Opus.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="181"/>
        <source>ADDRESS</source>
        <translation>АДРЕС</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="181"/>
        <source>Stations to record.</source>
        <translation>Станции для записи.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="181"/>
        <source>ADDRESS...</source>
        <translation>АДРЕС...</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="214"/>
        <source>--min-length takes a number of seconds from 5 to 120.</source>
        <translation>--min-length принимает число секунд от 5 до 120.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="216"/>
        <source>--silence-search takes a number of seconds from 0 to 10.</source>
        <translation>--silence-search принимает число секунд от 0 до 10.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="218"/>
        <source>--reconnect-delay takes a number of milliseconds from 1.</source>
        <translation>--reconnect-delay принимает число миллисекунд от 1.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="225"/>
        <source>--%1 and --%2 cannot be given together.</source>
        <translation>--%1 и --%2 нельзя указывать вместе.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="236"/>
        <source>--cut-offset takes a number of seconds from -10 to 10.</source>
        <translation>--cut-offset принимает число секунд от -10 до 10.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="238"/>
        <source>--cut-offset and --no-adjust-cuts cannot be given together.</source>
        <translation>--cut-offset и --no-adjust-cuts нельзя указывать вместе.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="245"/>
        <source>--folder takes a folder.</source>
        <translation>--folder принимает папку.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="251"/>
        <source>--duration takes a time such as 90, 90s, 15m or 2h, more than 0.</source>
        <translation>--duration принимает время больше 0, например 90, 90s, 15m или 2h.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="260"/>
        <source>Cannot read the wishlist %1: %2</source>
        <translation>Не удаётся прочитать список желаний %1: %2</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="263"/>
        <source>The wishlist %1 is larger than 16 MiB.</source>
        <translation>Список желаний %1 больше 16 МиБ.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="275"/>
        <source>The wishlist %1 names no song.</source>
        <translation>В списке желаний %1 нет ни одной песни.</translation>
    </message>
    <message>
        <location filename="../../record/recordcommand.cpp" line="280"/>
        <source>No address given.</source>
        <translation>Адрес не указан.</translation>
    </message>
</context>
<context>
    <name>RecordingsDock</name>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="19"/>
        <source>Recordings</source>
        <translation>Записи</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="25"/>
        <source>Station</source>
        <translation>Станция</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="25"/>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="25"/>
        <source>Songs</source>
        <translation>Песни</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="25"/>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="25"/>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="67"/>
        <location filename="../../app/recordingsdock.cpp" line="223"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="116"/>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="119"/>
        <location filename="../../app/recordingsdock.cpp" line="195"/>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="119"/>
        <source>Watching</source>
        <translation>Слежение</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="121"/>
        <source>Reconnecting...</source>
        <translation>Переподключение...</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="123"/>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="123"/>
        <source>Stopped: %1</source>
        <translation>Остановлено: %1</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="146"/>
        <location filename="../../app/recordingsdock.cpp" line="171"/>
        <source>%1, until %2</source>
        <translation>%1, до %2</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="176"/>
        <location filename="../../app/recordingsdock.cpp" line="231"/>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="224"/>
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
</context>
<context>
    <name>ScheduleDlg</name>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="19"/>
        <source>Scheduled recordings</source>
        <translation>Запланированные записи</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="24"/>
        <source>No recordings are planned. Choose a station, when to start and how long, then Add.</source>
        <translation>Запланированных записей нет. Выберите станцию, время начала и длительность, затем нажмите «Добавить».</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="35"/>
        <source>A station from the list, or a stream address</source>
        <translation>Станция из списка или адрес потока</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="36"/>
        <source>Station:</source>
        <translation>Станция:</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="39"/>
        <source>Start:</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="43"/>
        <source> min</source>
        <translation> мин</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="44"/>
        <source>Length:</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="51"/>
        <source>Repeat on:</source>
        <translation>Повторять по:</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="57"/>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="58"/>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="103"/>
        <source>%1 at %2</source>
        <translation>%1 в %2</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="108"/>
        <source>%1: %2, %3 min</source>
        <translation>%1: %2, %3 мин</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="111"/>
        <source>%1 (over)</source>
        <translation>%1 (завершено)</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="131"/>
        <source>Choose a station or type its address.</source>
        <translation>Выберите станцию или введите её адрес.</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="135"/>
        <source>The schedule could not be kept: %1</source>
        <translation>Не удалось сохранить расписание: %1</translation>
    </message>
</context>
<context>
    <name>ShoutCastStream</name>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="324"/>
        <source>The station sent a damaged answer (a bad chunk line).</source>
        <translation>Станция прислала повреждённый ответ (неверная строка фрагмента).</translation>
    </message>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="394"/>
        <source>This station answers as a web server. To play it, turn on &quot;Play stations that answer as web servers (Icecast)&quot; in the options.</source>
        <translation>Эта станция отвечает как веб-сервер. Чтобы слушать её, включите в настройках параметр «Воспроизводить станции, отвечающие как веб-серверы (Icecast)».</translation>
    </message>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="397"/>
        <source>This station sends AAC. To play it, turn on &quot;Play AAC and HLS stations&quot; in the options.</source>
        <translation>Эта станция передаёт AAC. Чтобы её слушать, включите в настройках «Воспроизводить станции AAC и HLS».</translation>
    </message>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="403"/>
        <location filename="../../stream/shoutcaststream.cpp" line="443"/>
        <source>This station sends %1, which Tunecatch does not play.</source>
        <translation>Эта станция передаёт %1, а Tunecatch такое не воспроизводит.</translation>
    </message>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="624"/>
        <source>The station&apos;s certificate was refused: %1</source>
        <translation>Сертификат станции отклонён: %1</translation>
    </message>
</context>
<context>
    <name>SongRecorder</name>
    <message>
        <location filename="../../recording/songrecorder.cpp" line="259"/>
        <location filename="../../recording/songrecorder.cpp" line="364"/>
        <location filename="../../recording/songrecorder.cpp" line="517"/>
        <source>Cannot record &quot;%1&quot;: %2</source>
        <translation>Не удаётся записать «%1»: %2</translation>
    </message>
    <message>
        <location filename="../../recording/songrecorder.cpp" line="333"/>
        <source>Not kept: &quot;%1&quot; is saved already</source>
        <translation>Не сохранено: «%1» уже сохранена</translation>
    </message>
    <message>
        <location filename="../../recording/songrecorder.cpp" line="384"/>
        <source>Recorded from %1</source>
        <translation>Записано с %1</translation>
    </message>
    <message>
        <location filename="../../recording/songrecorder.cpp" line="421"/>
        <source>Cannot make an MP4 file of &quot;%1&quot;: %2; kept as AAC</source>
        <translation>Не удалось создать файл MP4 из «%1»: %2; сохранено как AAC</translation>
    </message>
</context>
<context>
    <name>SongTags</name>
    <message>
        <location filename="../../recording/songtags.cpp" line="153"/>
        <location filename="../../recording/songtags.cpp" line="204"/>
        <location filename="../../recording/songtags.cpp" line="258"/>
        <source>Cannot tag %1: %2</source>
        <translation>Не удалось записать теги в %1: %2</translation>
    </message>
    <message>
        <location filename="../../recording/songtags.cpp" line="171"/>
        <source>not all of it could be written</source>
        <translation>записать удалось не всё</translation>
    </message>
    <message>
        <location filename="../../recording/songtags.cpp" line="209"/>
        <source>cannot copy the file</source>
        <translation>не удалось скопировать файл</translation>
    </message>
    <message>
        <location filename="../../recording/songtags.cpp" line="263"/>
        <source>not an Ogg file TagLib can write</source>
        <translation>это не файл Ogg, который может записать TagLib</translation>
    </message>
    <message>
        <location filename="../../recording/songtags.cpp" line="283"/>
        <source>not an MP4 file TagLib can write</source>
        <translation>это не файл MP4, который TagLib может записать</translation>
    </message>
    <message>
        <location filename="../../recording/songtags.cpp" line="217"/>
        <source>cannot replace the file</source>
        <translation>не удалось заменить файл</translation>
    </message>
</context>
<context>
    <name>SongsDock</name>
    <message>
        <location filename="../../app/songsdock.cpp" line="57"/>
        <source>Songs</source>
        <translation>Песни</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="66"/>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="66"/>
        <source>Station</source>
        <translation>Станция</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="66"/>
        <source>Length</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="66"/>
        <source>Kept</source>
        <translation>Сохранена</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="73"/>
        <source>Songs you keep appear here.</source>
        <translation>Здесь появятся сохранённые песни.</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="80"/>
        <source>Open &amp;music folder</source>
        <translation>Открыть папку с &amp;музыкой</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="81"/>
        <source>Open the folder the songs are kept in</source>
        <translation>Открыть папку, в которой хранятся песни</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="252"/>
        <location filename="../../app/songsdock.cpp" line="263"/>
        <source>Delete song</source>
        <translation>Удаление песни</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="253"/>
        <source>Delete &quot;%1&quot; from the music folder?</source>
        <translation>Удалить «%1» из папки с музыкой?</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="255"/>
        <location filename="../../app/songsdock.cpp" line="295"/>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="256"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="264"/>
        <source>The song could not be deleted: %1</source>
        <translation>Не удалось удалить песню: %1</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="286"/>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="287"/>
        <source>Show in folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <location filename="../../app/songsdock.cpp" line="289"/>
        <source>Add to wishlist</source>
        <translation>Добавить в список желаний</translation>
    </message>
</context>
<context>
    <name>StationListModel</name>
    <message>
        <location filename="../../directory/stationdirectory.cpp" line="77"/>
        <source>%1 kbit/s</source>
        <translation>%1 кбит/с</translation>
    </message>
</context>
<context>
    <name>StationRecording</name>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="65"/>
        <location filename="../../engine/stationrecording.cpp" line="121"/>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="56"/>
        <source>The station closed the connection.</source>
        <translation>Станция закрыла соединение.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="150"/>
        <source>The station&apos;s host was not found.</source>
        <translation>Узел станции не найден.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="152"/>
        <source>The station&apos;s answer was refused: it is not an MP3 stream that can be recorded.</source>
        <translation>Ответ станции отклонён: это не поток MP3, который можно записать.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="155"/>
        <source>Could not connect to the station.</source>
        <translation>Не удалось подключиться к станции.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="156"/>
        <source>The station did not answer with a stream.</source>
        <translation>Станция не ответила потоком.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="311"/>
        <source>The station announces no titles: it cannot be watched for wishlist songs.</source>
        <translation>Станция не передаёт названия: за ней нельзя следить ради списка желаний.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="53"/>
        <source>Gave up reconnecting.</source>
        <translation>Попытки переподключения прекращены.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="299"/>
        <source>The station sends neither MP3 nor AAC audio.</source>
        <translation>Станция передаёт звук не в MP3 и не в AAC.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="304"/>
        <source>The station sends AAC audio, which is recorded only with the AAC option.</source>
        <translation>Станция передаёт звук AAC, он записывается только с параметром AAC.</translation>
    </message>
</context>
<context>
    <name>StationStream</name>
    <message>
        <location filename="../../stream/stationstream.cpp" line="5"/>
        <source>This station is an HLS stream. To play it, turn on &quot;Play AAC and HLS stations&quot; in the options.</source>
        <translation>Эта станция вещает в формате HLS. Чтобы её слушать, включите в настройках «Воспроизводить станции AAC и HLS».</translation>
    </message>
</context>
<context>
    <name>UpdateDlg</name>
    <message>
        <location filename="../../dialogs/updatedlg.cpp" line="9"/>
        <source>Update station list</source>
        <translation>Обновить список станций</translation>
    </message>
    <message>
        <location filename="../../dialogs/updatedlg.cpp" line="10"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../../dialogs/updatedlg.cpp" line="39"/>
        <location filename="../../dialogs/updatedlg.cpp" line="47"/>
        <source>Updating the station list: %1 stations, %2 pages</source>
        <translation>Обновление списка станций: станций — %1, страниц — %2</translation>
    </message>
    <message>
        <location filename="../../dialogs/updatedlg.cpp" line="62"/>
        <source>The station list could not be updated: %1</source>
        <translation>Не удалось обновить список станций: %1</translation>
    </message>
</context>
<context>
    <name>Wishlist</name>
    <message>
        <location filename="../../directory/wishlist.cpp" line="125"/>
        <source>The line is not UTF-8 text.</source>
        <translation>Строка не является текстом UTF-8.</translation>
    </message>
    <message>
        <location filename="../../directory/wishlist.cpp" line="145"/>
        <source>&quot;%1&quot; excludes no word.</source>
        <translation>«%1» не исключает ни одного слова.</translation>
    </message>
    <message>
        <location filename="../../directory/wishlist.cpp" line="163"/>
        <source>The line names no artist or title to look for.</source>
        <translation>В строке нет ни исполнителя, ни названия для поиска.</translation>
    </message>
    <message>
        <location filename="../../directory/wishlist.cpp" line="165"/>
        <source>The artist &quot;%1&quot; holds no word to look for.</source>
        <translation>В исполнителе «%1» нет слова для поиска.</translation>
    </message>
    <message>
        <location filename="../../directory/wishlist.cpp" line="167"/>
        <source>The title &quot;%1&quot; holds no word to look for.</source>
        <translation>В названии «%1» нет слова для поиска.</translation>
    </message>
</context>
<context>
    <name>WishlistDlg</name>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="25"/>
        <source>Wishlist</source>
        <translation>Список желаний</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="27"/>
        <source>Songs kept from the stations you watch: &quot;Artist - Title&quot;, &quot;Artist&quot; for every song by the artist, &quot;* - Title&quot; for the title by anyone. &quot;!word&quot; rules a title out, &quot;+again&quot; keeps a song kept before.</source>
        <translation>Песни, сохраняемые со станций, за которыми вы следите: &quot;Artist - Title&quot;, &quot;Artist&quot; — любая песня исполнителя, &quot;* - Title&quot; — песня с этим названием у любого исполнителя. &quot;!слово&quot; исключает песню, &quot;+again&quot; сохраняет уже сохранённую песню снова.</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="39"/>
        <source>Artist - Title !live</source>
        <translation>Исполнитель - Название !live</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="40"/>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="41"/>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="42"/>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="53"/>
        <source>&amp;Import...</source>
        <translation>&amp;Импорт...</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="54"/>
        <source>&amp;Export...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="103"/>
        <source>Type one entry, such as &quot;Artist - Title&quot;.</source>
        <translation>Введите одну запись, например &quot;Исполнитель - Название&quot;.</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="116"/>
        <location filename="../../dialogs/wishlistdlg.cpp" line="132"/>
        <source>The wishlist could not be written: %1</source>
        <translation>Не удалось записать список желаний: %1</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="143"/>
        <source>Cannot read %1: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="147"/>
        <source>%1 is larger than 16 MiB: it is no wishlist.</source>
        <translation>%1 больше 16 МиБ: это не список желаний.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../dialogs/wishlistdlg.cpp" line="154"/>
        <source>%n entries imported.</source>
        <translation>
            <numerusform>Импортирована %n запись.</numerusform>
            <numerusform>Импортированы %n записи.</numerusform>
            <numerusform>Импортировано %n записей.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="156"/>
        <source>Line %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="169"/>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="172"/>
        <source>Wishlist written to %1</source>
        <translation>Список желаний записан в %1</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="179"/>
        <source>Import wishlist</source>
        <translation>Импорт списка желаний</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="181"/>
        <location filename="../../dialogs/wishlistdlg.cpp" line="192"/>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Текстовые файлы (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <location filename="../../dialogs/wishlistdlg.cpp" line="189"/>
        <source>Export wishlist</source>
        <translation>Экспорт списка желаний</translation>
    </message>
</context>
</TS>
