<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>HlsStream</name>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="259"/>
        <location filename="../../stream/hlsstream.cpp" line="300"/>
        <source>The HLS station could not be opened: %1</source>
        <translation>Не удалось открыть HLS-станцию: %1</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="289"/>
        <source>The HLS playlist names an address that is neither http nor https: %1</source>
        <translation>Плейлист HLS указывает адрес, который не является ни http, ни https: %1</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="295"/>
        <source>The HLS station did not answer for %1 seconds.</source>
        <translation>HLS-станция не отвечала %1 с.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="330"/>
        <source>The HLS station sends no AAC audio.</source>
        <translation>HLS-станция не передаёт звук AAC.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="373"/>
        <source>The HLS station sent no audio for %1 seconds.</source>
        <translation>HLS-станция не передавала звук %1 с.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="376"/>
        <source>The HLS station ended its stream.</source>
        <translation>HLS-станция завершила поток.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="380"/>
        <source>The HLS stream broke off: %1</source>
        <translation>HLS-поток прервался: %1</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="457"/>
        <source>Only http and https addresses can be played as HLS: %1</source>
        <translation>Как HLS можно воспроизводить только адреса http и https: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="1"/>
        <source>Title encoding</source>
        <translation>Кодировка названий</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="1"/>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="1"/>
        <source>The title encoding could not be kept: %1</source>
        <translation>Не удалось сохранить кодировку названий: %1</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="144"/>
        <source>Reconnecting...</source>
        <translation>Переподключение...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="228"/>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="230"/>
        <source>Exit the application</source>
        <translation>Выйти из приложения</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="233"/>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="234"/>
        <source>Show the application&apos;s About box</source>
        <translation>Показать сведения о программе</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="237"/>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="238"/>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="241"/>
        <location filename="../../app/mainwindow.cpp" line="284"/>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="243"/>
        <source>Show the application&apos;s Help</source>
        <translation>Показать справку по программе</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="246"/>
        <source>Auto Record</source>
        <translation>Автозапись</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="247"/>
        <source>Auto Record all songs</source>
        <translation>Автоматически записывать все песни</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="251"/>
        <location filename="../../app/mainwindow.cpp" line="252"/>
        <source>Play/Stop</source>
        <translation>Воспроизведение/Стоп</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="257"/>
        <location filename="../../app/mainwindow.cpp" line="258"/>
        <location filename="../../app/mainwindow.cpp" line="259"/>
        <source>Save Current song</source>
        <translation>Сохранить текущую песню</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="263"/>
        <location filename="../../app/mainwindow.cpp" line="264"/>
        <source>Update station list...</source>
        <translation>Обновить список станций...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="270"/>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="273"/>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="291"/>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="296"/>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="307"/>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="318"/>
        <source>If you close Tunecatch, it will stop recording.
All unfinished recordings will be interrupted.
Are you sure you want to exit?</source>
        <translation>Если закрыть Tunecatch, запись будет остановлена.
Все незавершённые записи будут прерваны.
Вы действительно хотите выйти?</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="324"/>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="325"/>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="123"/>
        <source>This station is temporarily unavailable!</source>
        <translation>Эта станция временно недоступна!</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="52"/>
        <source>Resolving</source>
        <translation>Определение адреса</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="55"/>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="58"/>
        <source>Can&apos;t resolve</source>
        <translation>Не удаётся определить адрес</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="61"/>
        <source>Can&apos;t connect</source>
        <translation>Не удаётся подключиться</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="64"/>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="67"/>
        <source>Playing</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="142"/>
        <location filename="../../app/mainwindow_songs.cpp" line="70"/>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="64"/>
        <source>Find station...</source>
        <translation>Найти станцию...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="66"/>
        <source>Find a station by its name, genre, tags, country or language</source>
        <translation>Найти станцию по названию, жанру, тегам, стране или языку</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="69"/>
        <source>Open address...</source>
        <translation>Открыть адрес...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="71"/>
        <source>Play a stream address or a playlist</source>
        <translation>Воспроизвести адрес потока или плейлист</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="74"/>
        <source>Add to favourites</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="76"/>
        <source>Add the chosen station to the favourites, or remove it</source>
        <translation>Добавить выбранную станцию в избранное или убрать её оттуда</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="79"/>
        <source>Export favourites...</source>
        <translation>Экспортировать избранное...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="81"/>
        <source>Import favourites...</source>
        <translation>Импортировать избранное...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="89"/>
        <source>Find station</source>
        <translation>Найти станцию</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="104"/>
        <source>Recently played</source>
        <translation>Недавно прослушанные</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="105"/>
        <source>Favourites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="115"/>
        <source>Sleep timer</source>
        <translation>Таймер сна</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="119"/>
        <source>Off</source>
        <translation>Выключен</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="119"/>
        <source>%1 minutes</source>
        <translation>%1 минут</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="131"/>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="139"/>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="210"/>
        <source>The station list cannot be searched.</source>
        <translation>Поиск по списку станций невозможен.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="277"/>
        <source>Remove from favourites</source>
        <translation>Убрать из избранного</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="282"/>
        <source>Copy stream address</source>
        <translation>Копировать адрес потока</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="290"/>
        <source>Open home page</source>
        <translation>Открыть домашнюю страницу</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="301"/>
        <source>The favourites could not be kept: %1</source>
        <translation>Не удалось сохранить избранное: %1</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="304"/>
        <source>%1 is now among the favourites.</source>
        <translation>%1 теперь в избранном.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="305"/>
        <source>%1 is no longer among the favourites.</source>
        <translation>%1 больше не в избранном.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="351"/>
        <source>The playlist %1 cannot be read: %2</source>
        <translation>Не удаётся прочитать плейлист %1: %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="379"/>
        <source>The playlist %1 could not be fetched: %2</source>
        <translation>Не удалось загрузить плейлист %1: %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="391"/>
        <source>The playlist %1 holds no http or https stream address.</source>
        <translation>В плейлисте %1 нет адреса потока http или https.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="425"/>
        <source>Export favourites</source>
        <translation>Экспорт избранного</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="427"/>
        <source>Playlists (*.m3u)</source>
        <translation>Плейлисты (*.m3u)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="436"/>
        <source>The favourites could not be written to %1: %2</source>
        <translation>Не удалось записать избранное в %1: %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="440"/>
        <source>Favourites written to %1: %2</source>
        <translation>Избранное записано в %1: %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="445"/>
        <source>Import favourites</source>
        <translation>Импорт избранного</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="446"/>
        <source>Playlists (*.m3u *.m3u8 *.pls)</source>
        <translation>Плейлисты (*.m3u *.m3u8 *.pls)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="463"/>
        <source>Favourites added from %1: %2</source>
        <translation>Добавлено в избранное из %1: %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="491"/>
        <source>Playback stops in %1 minutes.</source>
        <translation>Воспроизведение остановится через %1 минут.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="37"/>
        <source>Scheduled recordings...</source>
        <translation>Запланированные записи...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="38"/>
        <source>Record stations at set times</source>
        <translation>Записывать станции в заданное время</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="94"/>
        <source>%1 has no address to record from.</source>
        <translation>У %1 нет адреса для записи.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="220"/>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="225"/>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="151"/>
        <source>Record in background</source>
        <translation>Записывать в фоне</translation>
    </message>
</context>
<context>
    <name>OpenAddress</name>
    <message>
        <location filename="../../directory/openaddress.cpp" line="21"/>
        <source>Enter a stream address, a playlist address or a playlist file.</source>
        <translation>Введите адрес потока, адрес плейлиста или файл плейлиста.</translation>
    </message>
    <message>
        <location filename="../../directory/openaddress.cpp" line="35"/>
        <source>The address %1 names no server.</source>
        <translation>В адресе %1 не указан сервер.</translation>
    </message>
    <message>
        <location filename="../../directory/openaddress.cpp" line="42"/>
        <source>Only http and https addresses can be played: %1</source>
        <translation>Воспроизводить можно только адреса http и https: %1</translation>
    </message>
    <message>
        <location filename="../../directory/openaddress.cpp" line="45"/>
        <source>%1 is neither a web address (http://...) nor a playlist file.</source>
        <translation>%1 не является ни веб-адресом (http://...), ни файлом плейлиста.</translation>
    </message>
    <message>
        <location filename="../../directory/openaddress.cpp" line="52"/>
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
        <location filename="../../dialogs/openaddressdlg.cpp" line="18"/>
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
        <location filename="../../dialogs/openaddressdlg.cpp" line="81"/>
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
        <location filename="../../dialogs/optionsdlg.cpp" line="19"/>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="22"/>
        <source>Load album art</source>
        <translation>Загружать обложки альбомов</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="28"/>
        <source>Also play stations that answer as web servers</source>
        <translation>Также воспроизводить станции, отвечающие как веб-серверы</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="29"/>
        <source>Reconnect when a station drops</source>
        <translation>Переподключаться, если станция отключилась</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="30"/>
        <source>Write tags into saved songs</source>
        <translation>Записывать теги в сохранённые песни</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="31"/>
        <source>Cut songs at MP3 frame boundaries</source>
        <translation>Разрезать песни по границам кадров MP3</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="37"/>
        <source>Don&apos;t keep a song already saved</source>
        <translation>Не сохранять песню, которая уже сохранена</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="38"/>
        <source>Show a desktop notification for each new title</source>
        <translation>Показывать уведомление на рабочем столе при каждой новой песне</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="40"/>
        <source>Image search</source>
        <translation>Поиск изображений</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="50"/>
        <location filename="../../dialogs/optionsdlg.cpp" line="136"/>
        <source>Music Folder</source>
        <translation>Папка с музыкой</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="52"/>
        <source>Don&apos;t save songs less than (sec)</source>
        <translation>Не сохранять песни короче (сек)</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="53"/>
        <source>First cover source</source>
        <translation>Первый источник обложек</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="58"/>
        <source>Look for the silence between songs within (sec)</source>
        <translation>Искать тишину между песнями в пределах (сек)</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="66"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="73"/>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="29"/>
        <source>Also play AAC and HLS stations</source>
        <translation>Воспроизводить также станции AAC и HLS</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="31"/>
        <source>.aac files (ADTS)</source>
        <translation>файлы .aac (ADTS)</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="32"/>
        <source>.m4a files (MP4)</source>
        <translation>файлы .m4a (MP4)</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="63"/>
        <source>Keep AAC songs as</source>
        <translation>Сохранять песни AAC как</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="63"/>
        <source>Keep running in the notification area when the window closes</source>
        <translation>Продолжать работу в области уведомлений после закрытия окна</translation>
    </message>
</context>
<context>
    <name>StationStream</name>
    <message>
        <location filename="../../stream/stationstream.cpp" line="16"/>
        <source>This station is an HLS stream. To play it, turn on &quot;Also play AAC and HLS stations&quot; in the options.</source>
        <translation>Эта станция вещает в формате HLS. Чтобы её слушать, включите в настройках «Воспроизводить также станции AAC и HLS».</translation>
    </message>
</context>
<context>
    <name>ShoutCastStream</name>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="284"/>
        <source>The station sent a damaged answer (a bad chunk line).</source>
        <translation>Станция прислала повреждённый ответ (неверная строка фрагмента).</translation>
    </message>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="355"/>
        <source>This station answers as a web server. To play it, turn on &quot;Also play stations that answer as web servers&quot; in the options.</source>
        <translation>Эта станция отвечает как веб-сервер. Чтобы слушать её, включите в настройках параметр «Также воспроизводить станции, отвечающие как веб-серверы».</translation>
    </message>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="365"/>
        <source>This station sends AAC. To play it, turn on &quot;Also play AAC and HLS stations&quot; in the options.</source>
        <translation>Эта станция передаёт AAC. Чтобы её слушать, включите в настройках «Воспроизводить также станции AAC и HLS».</translation>
    </message>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="365"/>
        <source>This station sends %1, which Tunecatch does not play.</source>
        <translation>Эта станция передаёт %1, а Tunecatch такое не воспроизводит.</translation>
    </message>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="459"/>
        <source>The station&apos;s certificate was refused: %1</source>
        <translation>Сертификат станции отклонён: %1</translation>
    </message>
</context>
<context>
    <name>SongRecorder</name>
    <message>
        <location filename="../../recording/songrecorder.cpp" line="115"/>
        <location filename="../../recording/songrecorder.cpp" line="273"/>
        <source>Cannot record &quot;%1&quot;: %2</source>
        <translation>Не удаётся записать «%1»: %2</translation>
    </message>
    <message>
        <location filename="../../recording/songrecorder.cpp" line="176"/>
        <source>Not kept: &quot;%1&quot; is saved already</source>
        <translation>Не сохранено: «%1» уже сохранена</translation>
    </message>
    <message>
        <location filename="../../recording/songrecorder.cpp" line="193"/>
        <source>Recorded from %1</source>
        <translation>Записано с %1</translation>
    </message>
    <message>
        <location filename="../../recording/songrecorder.cpp" line="265"/>
        <source>Cannot make an MP4 file of &quot;%1&quot;: %2; kept as AAC</source>
        <translation>Не удалось создать файл MP4 из «%1»: %2; сохранено как AAC</translation>
    </message>
</context>
<context>
    <name>SongTags</name>
    <message>
        <location filename="../../recording/songtags.cpp" line="130"/>
        <source>Cannot tag %1: %2</source>
        <translation>Не удалось записать теги в %1: %2</translation>
    </message>
    <message>
        <location filename="../../recording/songtags.cpp" line="148"/>
        <source>not all of it could be written</source>
        <translation>записать удалось не всё</translation>
    </message>
    <message>
        <location filename="../../recording/songtags.cpp" line="186"/>
        <source>cannot copy the file</source>
        <translation>не удалось скопировать файл</translation>
    </message>
    <message>
        <location filename="../../recording/songtags.cpp" line="219"/>
        <source>not an MP4 file TagLib can write</source>
        <translation>это не файл MP4, который TagLib может записать</translation>
    </message>
    <message>
        <location filename="../../recording/songtags.cpp" line="224"/>
        <source>cannot replace the file</source>
        <translation>не удалось заменить файл</translation>
    </message>
</context>
<context>
    <name>StationListModel</name>
    <message>
        <location filename="../../directory/stationdirectory.cpp" line="62"/>
        <source>%1 kbit/s</source>
        <translation>%1 кбит/с</translation>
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
    <name>RecordCommand</name>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="214"/>
        <source>An HLS playlist (.m3u8) is recorded from its http or https address, not from a file.</source>
        <translation>Плейлист HLS (.m3u8) записывается по его адресу http или https, а не из файла.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="217"/>
        <source>Not a stream address (http or https) or a .pls or .m3u playlist.</source>
        <translation>Это не адрес потока (http или https) и не плейлист .pls или .m3u.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="256"/>
        <source>The playlist could not be read: %1</source>
        <translation>Не удалось прочитать плейлист: %1</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="261"/>
        <source>The playlist names no stream address.</source>
        <translation>В плейлисте нет адреса потока.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="265"/>
        <source>The playlist names %1, which cannot be recorded.</source>
        <translation>В плейлисте указан %1, его нельзя записать.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="277"/>
        <source>%1: kept &quot;%2&quot; in %3</source>
        <translation>%1: «%2» сохранена в %3</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="279"/>
        <source>(untitled)</source>
        <translation>(без названия)</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="292"/>
        <source>%1: cannot record: %2</source>
        <translation>%1: запись невозможна: %2</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="300"/>
        <source>%1: stopped: %2</source>
        <translation>%1: остановлено: %2</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="353"/>
        <source>Recording %1, reconnecting %2, stopped %3; %4 songs kept; %5 MiB received</source>
        <translation>Запись %1, переподключение %2, остановлено %3; сохранено песен: %4; получено %5 МиБ</translation>
    </message>
</context>
<context>
    <name>RecordCommandLine</name>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="49"/>
        <source>Records internet radio stations into one file per song, without playing them.
Each ADDRESS (a stream address, or a .pls or .m3u playlist) is recorded into a folder named after its station. The defaults come from Tunecatch&apos;s settings.</source>
        <translation>Записывает интернет-радиостанции без воспроизведения, по файлу на песню.
Каждый АДРЕС (адрес потока или плейлист .pls или .m3u) записывается в папку с названием станции. Значения по умолчанию берутся из настроек Tunecatch.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="54"/>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="55"/>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="57"/>
        <source>Music folder in which each station gets its folder.</source>
        <translation>Папка музыки, в которой каждая станция получает свою папку.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="58"/>
        <source>DIR</source>
        <translation>ПАПКА</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="61"/>
        <source>Stop after this long (seconds, or a number with s, m or h).</source>
        <translation>Остановиться через это время (секунды или число с s, m или h).</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="61"/>
        <source>TIME</source>
        <translation>ВРЕМЯ</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="64"/>
        <source>Minimum song length in seconds (5 to 120); shorter songs are not kept.</source>
        <translation>Минимальная длина песни в секундах (от 5 до 120); более короткие не сохраняются.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="65"/>
        <source>SECONDS</source>
        <translation>СЕКУНДЫ</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="68"/>
        <source>With frame cuts, cut at the quietest point this many seconds (0 to 10) either side of a title change; 0 is off.</source>
        <translation>При резке по кадрам резать в самом тихом месте в пределах стольких секунд (от 0 до 10) до или после смены названия; 0 — выключено.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="73"/>
        <source>Milliseconds before the first reconnect try; each further try waits twice as long.</source>
        <translation>Миллисекунды до первой попытки переподключения; каждая следующая ждёт вдвое дольше.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="75"/>
        <source>MS</source>
        <translation>МС</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="77"/>
        <source>Also record stations that send AAC (ADTS) audio.</source>
        <translation>Записывать также станции, передающие звук AAC (ADTS).</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="80"/>
        <source>Write an ID3v2.4 tag into every kept song.</source>
        <translation>Записывать тег ID3v2.4 в каждую сохранённую песню.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="81"/>
        <source>Write no tags.</source>
        <translation>Не записывать теги.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="83"/>
        <source>Cut songs at MP3 frame boundaries.</source>
        <translation>Резать песни по границам кадров MP3.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="85"/>
        <source>Cut songs exactly where the title changes.</source>
        <translation>Резать песни точно там, где меняется название.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="87"/>
        <source>Do not keep a song whose title is saved already.</source>
        <translation>Не сохранять песню, название которой уже сохранено.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="89"/>
        <source>Keep songs saved already again.</source>
        <translation>Сохранять уже сохранённые песни снова.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="91"/>
        <source>Also record stations that answer as web servers.</source>
        <translation>Записывать также станции, отвечающие как веб-серверы.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="93"/>
        <source>Refuse stations that answer as web servers.</source>
        <translation>Отклонять станции, отвечающие как веб-серверы.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="94"/>
        <source>Connect again when a station drops.</source>
        <translation>Переподключаться, когда станция обрывается.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="96"/>
        <source>Stop recording a station when it drops.</source>
        <translation>Прекращать запись станции, когда она обрывается.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="110"/>
        <source>ADDRESS</source>
        <translation>АДРЕС</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="110"/>
        <source>Stations to record.</source>
        <translation>Станции для записи.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="110"/>
        <source>ADDRESS...</source>
        <translation>АДРЕС...</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="143"/>
        <source>--min-length takes a number of seconds from 5 to 120.</source>
        <translation>--min-length принимает число секунд от 5 до 120.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="145"/>
        <source>--silence-search takes a number of seconds from 0 to 10.</source>
        <translation>--silence-search принимает число секунд от 0 до 10.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="147"/>
        <source>--reconnect-delay takes a number of milliseconds from 1.</source>
        <translation>--reconnect-delay принимает число миллисекунд от 1.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="153"/>
        <source>--%1 and --%2 cannot be given together.</source>
        <translation>--%1 и --%2 нельзя указывать вместе.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="165"/>
        <source>--folder takes a folder.</source>
        <translation>--folder принимает папку.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="171"/>
        <source>--duration takes a time such as 90, 90s, 15m or 2h, more than 0.</source>
        <translation>--duration принимает время больше 0, например 90, 90s, 15m или 2h.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="175"/>
        <source>No address given.</source>
        <translation>Адрес не указан.</translation>
    </message>
</context>
<context>
    <name>StationRecording</name>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="67"/>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="143"/>
        <source>The station closed the connection.</source>
        <translation>Станция закрыла соединение.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="151"/>
        <source>The station&apos;s host was not found.</source>
        <translation>Узел станции не найден.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="153"/>
        <source>The station&apos;s answer was refused: it is not an MP3 stream that can be recorded.</source>
        <translation>Ответ станции отклонён: это не поток MP3, который можно записать.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="156"/>
        <source>Could not connect to the station.</source>
        <translation>Не удалось подключиться к станции.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="157"/>
        <source>The station did not answer with a stream.</source>
        <translation>Станция не ответила потоком.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="173"/>
        <source>Gave up reconnecting.</source>
        <translation>Попытки переподключения прекращены.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="261"/>
        <source>The station sends neither MP3 nor AAC audio.</source>
        <translation>Станция передаёт звук не в MP3 и не в AAC.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="266"/>
        <source>The station sends AAC audio, which is recorded only with the AAC option.</source>
        <translation>Станция передаёт звук AAC, он записывается только с параметром AAC.</translation>
    </message>
</context>
<context>
    <name>RecordingsDock</name>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="8"/>
        <source>Recordings</source>
        <translation>Записи</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="13"/>
        <source>Station</source>
        <translation>Станция</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="13"/>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="13"/>
        <source>Songs</source>
        <translation>Песни</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="13"/>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="13"/>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="31"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="63"/>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="65"/>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="67"/>
        <source>Reconnecting...</source>
        <translation>Переподключение...</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="69"/>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="69"/>
        <source>Stopped: %1</source>
        <translation>Остановлено: %1</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="86"/>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>ScheduleDlg</name>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="18"/>
        <source>Scheduled recordings</source>
        <translation>Запланированные записи</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="27"/>
        <source>A station from the list, or a stream address</source>
        <translation>Станция из списка или адрес потока</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="28"/>
        <source>Station:</source>
        <translation>Станция:</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="31"/>
        <source>Start:</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="35"/>
        <source> min</source>
        <translation> мин</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="36"/>
        <source>Length:</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="43"/>
        <source>Repeat on:</source>
        <translation>Повторять по:</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="49"/>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="50"/>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="95"/>
        <source>%1 at %2</source>
        <translation>%1 в %2</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="99"/>
        <source>%1: %2, %3 min</source>
        <translation>%1: %2, %3 мин</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="115"/>
        <source>Choose a station or type its address.</source>
        <translation>Выберите станцию или введите её адрес.</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="119"/>
        <source>The schedule could not be kept: %1</source>
        <translation>Не удалось сохранить расписание: %1</translation>
    </message>
</context>
</TS>
