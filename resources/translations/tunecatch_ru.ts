<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>HlsStream</name>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="286"/>
        <source>The HLS station&apos;s playlist was reloaded %1 times in a row without pause and brought no new audio; the station was stopped.</source>
        <translation>Плейлист станции HLS был загружен заново %1 раз подряд без паузы и не принёс нового звука; станция остановлена.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="390"/>
        <source>The HLS playlist names itself as one of its variants.</source>
        <translation>Плейлист HLS называет самого себя одним из своих вариантов.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="394"/>
        <source>The HLS master playlist names another master playlist; only one level of master playlists is played.</source>
        <translation>Главный плейлист HLS ссылается на другой главный плейлист; воспроизводится только один уровень главных плейлистов.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="660"/>
        <location filename="../../stream/hlsstream.cpp" line="716"/>
        <source>The HLS station could not be opened: %1</source>
        <translation>Не удалось открыть HLS-станцию: %1</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="705"/>
        <source>The HLS playlist names an address that is neither http nor https: %1</source>
        <translation>Плейлист HLS указывает адрес, который не является ни http, ни https: %1</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="711"/>
        <source>The HLS station did not answer for %1 seconds.</source>
        <translation>HLS-станция не отвечала %1 с.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="746"/>
        <source>The HLS station sends no AAC audio.</source>
        <translation>HLS-станция не передаёт звук AAC.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="795"/>
        <source>The HLS station&apos;s playlist brought no new audio for %1 seconds.</source>
        <translation>Плейлист станции HLS не приносил нового звука %1 секунд.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="801"/>
        <source>The HLS station sent no audio for %1 seconds.</source>
        <translation>HLS-станция не передавала звук %1 с.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="804"/>
        <source>The HLS station ended its stream.</source>
        <translation>HLS-станция завершила поток.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="808"/>
        <source>The HLS stream broke off: %1</source>
        <translation>HLS-поток прервался: %1</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="888"/>
        <source>Only http and https addresses can be played as HLS: %1</source>
        <translation>Как HLS можно воспроизводить только адреса http и https: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="132"/>
        <source>Title encoding</source>
        <translation>Кодировка названий</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="145"/>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="158"/>
        <source>The title encoding could not be kept: %1</source>
        <translation>Не удалось сохранить кодировку названий: %1</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="165"/>
        <source>Unfinished songs from an earlier run: %1, kept as &quot;NAME.incomplete&quot; files in %2</source>
        <translation>Незавершённые песни прошлого запуска: %1, сохранены как файлы «NAME.incomplete» в %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="197"/>
        <source>Reconnecting...</source>
        <translation>Переподключение...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="273"/>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="275"/>
        <source>Exit the application</source>
        <translation>Выйти из приложения</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="278"/>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="279"/>
        <source>Show the application&apos;s About box</source>
        <translation>Показать сведения о программе</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="282"/>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="283"/>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="286"/>
        <location filename="../../app/mainwindow.cpp" line="329"/>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="288"/>
        <source>Show the application&apos;s Help</source>
        <translation>Показать справку по программе</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="291"/>
        <source>Auto Record</source>
        <translation>Автозапись</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="292"/>
        <source>Auto Record all songs</source>
        <translation>Автоматически записывать все песни</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="296"/>
        <location filename="../../app/mainwindow.cpp" line="297"/>
        <source>Play/Stop</source>
        <translation>Воспроизведение/Стоп</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="302"/>
        <location filename="../../app/mainwindow.cpp" line="303"/>
        <location filename="../../app/mainwindow.cpp" line="304"/>
        <source>Save Current song</source>
        <translation>Сохранить текущую песню</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="308"/>
        <location filename="../../app/mainwindow.cpp" line="309"/>
        <source>Update station list...</source>
        <translation>Обновить список станций...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="315"/>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="318"/>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="336"/>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="341"/>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="352"/>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="366"/>
        <source>If you close Tunecatch, it will stop recording.
All unfinished recordings will be interrupted.
Are you sure you want to exit?</source>
        <translation>Если закрыть Tunecatch, запись будет остановлена.
Все незавершённые записи будут прерваны.
Вы действительно хотите выйти?</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="372"/>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="373"/>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="114"/>
        <source>This station is temporarily unavailable!</source>
        <translation>Эта станция временно недоступна!</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="74"/>
        <source>Resolving</source>
        <translation>Определение адреса</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="77"/>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="80"/>
        <source>Can&apos;t resolve</source>
        <translation>Не удаётся определить адрес</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="83"/>
        <source>Can&apos;t connect</source>
        <translation>Не удаётся подключиться</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="86"/>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="89"/>
        <source>Playing</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="194"/>
        <location filename="../../app/mainwindow_songs.cpp" line="92"/>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="62"/>
        <source>Find station...</source>
        <translation>Найти станцию...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="64"/>
        <source>Find a station by its name, genre, tags, country or language</source>
        <translation>Найти станцию по названию, жанру, тегам, стране или языку</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="67"/>
        <source>Open address...</source>
        <translation>Открыть адрес...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="69"/>
        <source>Play a stream address or a playlist</source>
        <translation>Воспроизвести адрес потока или плейлист</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="72"/>
        <location filename="../../app/mainwindow_find.cpp" line="286"/>
        <location filename="../../app/mainwindow_find.cpp" line="331"/>
        <source>Add to favourites</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="74"/>
        <source>Add the chosen station to the favourites, or remove it</source>
        <translation>Добавить выбранную станцию в избранное или убрать её оттуда</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="77"/>
        <source>Export favourites...</source>
        <translation>Экспортировать избранное...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="79"/>
        <source>Import favourites...</source>
        <translation>Импортировать избранное...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="87"/>
        <source>Find station</source>
        <translation>Найти станцию</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="102"/>
        <source>Recently played</source>
        <translation>Недавно прослушанные</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="103"/>
        <source>Favourites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="114"/>
        <source>Sleep timer</source>
        <translation>Таймер сна</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="118"/>
        <source>Off</source>
        <translation>Выключен</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="118"/>
        <source>%1 minutes</source>
        <translation>%1 минут</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="130"/>
        <location filename="../../app/mainwindow_find.cpp" line="131"/>
        <location filename="../../app/mainwindow_find.cpp" line="132"/>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="138"/>
        <location filename="../../app/mainwindow_find.cpp" line="139"/>
        <location filename="../../app/mainwindow_find.cpp" line="140"/>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="212"/>
        <source>The station list cannot be searched.</source>
        <translation>Поиск по списку станций невозможен.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="286"/>
        <location filename="../../app/mainwindow_find.cpp" line="331"/>
        <source>Remove from favourites</source>
        <translation>Убрать из избранного</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="291"/>
        <source>Copy stream address</source>
        <translation>Копировать адрес потока</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="299"/>
        <source>Open home page</source>
        <translation>Открыть домашнюю страницу</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="310"/>
        <source>The favourites could not be kept: %1</source>
        <translation>Не удалось сохранить избранное: %1</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="314"/>
        <source>%1 is now among the favourites.</source>
        <translation>%1 теперь в избранном.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="315"/>
        <source>%1 is no longer among the favourites.</source>
        <translation>%1 больше не в избранном.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="371"/>
        <location filename="../../app/mainwindow_find.cpp" line="482"/>
        <source>The playlist %1 cannot be read: %2</source>
        <translation>Не удаётся прочитать плейлист %1: %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="399"/>
        <source>The playlist %1 could not be fetched: %2</source>
        <translation>Не удалось загрузить плейлист %1: %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="413"/>
        <source>The playlist %1 holds no http or https stream address.</source>
        <translation>В плейлисте %1 нет адреса потока http или https.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="447"/>
        <source>Export favourites</source>
        <translation>Экспорт избранного</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="447"/>
        <source>Playlists (*.m3u)</source>
        <translation>Плейлисты (*.m3u)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="461"/>
        <source>The favourites could not be written to %1: %2</source>
        <translation>Не удалось записать избранное в %1: %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="464"/>
        <source>Favourites written to %1: %2</source>
        <translation>Избранное записано в %1: %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="470"/>
        <source>Import favourites</source>
        <translation>Импорт избранного</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="471"/>
        <source>Playlists (*.m3u *.m3u8 *.pls)</source>
        <translation>Плейлисты (*.m3u *.m3u8 *.pls)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="493"/>
        <source>Favourites added from %1: %2</source>
        <translation>Добавлено в избранное из %1: %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="522"/>
        <source>Playback stops in %1 minutes.</source>
        <translation>Воспроизведение остановится через %1 минут.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="41"/>
        <source>Scheduled recordings...</source>
        <translation>Запланированные записи...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="42"/>
        <source>Record stations at set times</source>
        <translation>Записывать станции в заданное время</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="104"/>
        <source>%1 has no address to record from.</source>
        <translation>У %1 нет адреса для записи.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="236"/>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="241"/>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="149"/>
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
        <location filename="../../directory/openaddress.cpp" line="46"/>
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
        <source>Play stations that answer as web servers (Icecast)</source>
        <translation>Воспроизводить станции, отвечающие как веб-серверы (Icecast)</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="29"/>
        <source>Play AAC and HLS stations</source>
        <translation>Воспроизводить станции AAC и HLS</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="36"/>
        <source>Reconnect when a station drops</source>
        <translation>Переподключаться, если станция отключилась</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="37"/>
        <source>Write tags into saved songs</source>
        <translation>Записывать теги в сохранённые песни</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="38"/>
        <source>Cut songs at MP3 frame boundaries</source>
        <translation>Разрезать песни по границам кадров MP3</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="44"/>
        <source>Don&apos;t keep a song already saved</source>
        <translation>Не сохранять песню, которая уже сохранена</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="45"/>
        <source>Show a desktop notification for each new title</source>
        <translation>Показывать уведомление на рабочем столе при каждой новой песне</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="47"/>
        <source>Image search</source>
        <translation>Поиск изображений</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="57"/>
        <location filename="../../dialogs/optionsdlg.cpp" line="153"/>
        <source>Music Folder</source>
        <translation>Папка с музыкой</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="59"/>
        <source>Don&apos;t save songs less than (sec)</source>
        <translation>Не сохранять песни короче (сек)</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="60"/>
        <source>First cover source</source>
        <translation>Первый источник обложек</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="67"/>
        <source>Look for the silence between songs within (sec)</source>
        <translation>Искать тишину между песнями в пределах (сек)</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="77"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="84"/>
        <source>Options</source>
        <translation>Параметры</translation>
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
        <location filename="../../dialogs/optionsdlg.cpp" line="70"/>
        <source>Keep running in the notification area when the window closes</source>
        <translation>Продолжать работу в области уведомлений после закрытия окна</translation>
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
        <location filename="../../engine/recordcommand.cpp" line="222"/>
        <source>Unfinished songs from an earlier run: %1, kept as &quot;NAME.incomplete&quot; files in %2</source>
        <translation>Незавершённые песни прошлого запуска: %1, сохранены как файлы «NAME.incomplete» в %2</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="240"/>
        <source>An HLS playlist (.m3u8) is recorded from its http or https address, not from a file.</source>
        <translation>Плейлист HLS (.m3u8) записывается по его адресу http или https, а не из файла.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="247"/>
        <source>Not a stream address (http or https) or a .pls or .m3u playlist.</source>
        <translation>Это не адрес потока (http или https) и не плейлист .pls или .m3u.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="279"/>
        <source>The playlist could not be read: %1</source>
        <translation>Не удалось прочитать плейлист: %1</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="293"/>
        <source>The playlist names no stream address.</source>
        <translation>В плейлисте нет адреса потока.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="302"/>
        <source>The playlist names the HLS stream %1, which is recorded only with the AAC option (--aac, or &quot;Play AAC and HLS stations&quot; in Tunecatch&apos;s options).</source>
        <translation>Плейлист указывает на поток HLS %1, который записывается только с параметром AAC (--aac или «Воспроизводить станции AAC и HLS» в настройках Tunecatch).</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="310"/>
        <source>The playlist names %1, which cannot be recorded.</source>
        <translation>В плейлисте указан %1, его нельзя записать.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="340"/>
        <source>%1: kept &quot;%2&quot; in %3</source>
        <translation>%1: «%2» сохранена в %3</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="342"/>
        <source>(untitled)</source>
        <translation>(без названия)</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="355"/>
        <source>%1: cannot record: %2</source>
        <translation>%1: запись невозможна: %2</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="368"/>
        <source>%1: stopped: %2</source>
        <translation>%1: остановлено: %2</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="421"/>
        <source>Recording %1, reconnecting %2, stopped %3; %4 songs kept; %5 MiB received</source>
        <translation>Запись %1, переподключение %2, остановлено %3; сохранено песен: %4; получено %5 МиБ</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="480"/>
        <source>%1: nothing recorded: the folder %2 cannot be written.</source>
        <translation>%1: ничего не записано: в папку %2 нельзя записывать.</translation>
    </message>
</context>
<context>
    <name>RecordCommandLine</name>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="53"/>
        <source>Records internet radio stations into one file per song, without playing them.
Each ADDRESS (a stream address, or a .pls or .m3u playlist) is recorded into a folder named after its station. The defaults come from Tunecatch&apos;s settings.</source>
        <translation>Записывает интернет-радиостанции без воспроизведения, по файлу на песню.
Каждый АДРЕС (адрес потока или плейлист .pls или .m3u) записывается в папку с названием станции. Значения по умолчанию берутся из настроек Tunecatch.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="66"/>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="67"/>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="69"/>
        <source>Music folder in which each station gets its folder.</source>
        <translation>Папка музыки, в которой каждая станция получает свою папку.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="70"/>
        <source>DIR</source>
        <translation>ПАПКА</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="73"/>
        <source>Stop after this long (seconds, or a number with s, m or h).</source>
        <translation>Остановиться через это время (секунды или число с s, m или h).</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="73"/>
        <source>TIME</source>
        <translation>ВРЕМЯ</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="76"/>
        <source>Minimum song length in seconds (5 to 120); shorter songs are not kept.</source>
        <translation>Минимальная длина песни в секундах (от 5 до 120); более короткие не сохраняются.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="77"/>
        <location filename="../../engine/recordcommand.cpp" line="82"/>
        <source>SECONDS</source>
        <translation>СЕКУНДЫ</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="80"/>
        <source>With frame cuts, cut at the quietest point this many seconds (0 to 10) either side of a title change; 0 is off.</source>
        <translation>При резке по кадрам резать в самом тихом месте в пределах стольких секунд (от 0 до 10) до или после смены названия; 0 — выключено.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="85"/>
        <source>Milliseconds before the first reconnect try; each further try waits twice as long.</source>
        <translation>Миллисекунды до первой попытки переподключения; каждая следующая ждёт вдвое дольше.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="87"/>
        <source>MS</source>
        <translation>МС</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="108"/>
        <source>Also record stations that send AAC (ADTS) audio.</source>
        <translation>Записывать также станции, передающие звук AAC (ADTS).</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="90"/>
        <source>Write an ID3v2.4 tag into every kept song.</source>
        <translation>Записывать тег ID3v2.4 в каждую сохранённую песню.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="57"/>
        <source>Taken from Tunecatch&apos;s options: the music folder, the minimum song length, tags, frame cuts and the silence search, skipping duplicates, stations that answer as web servers, AAC and HLS stations and how their songs are kept (.aac or .m4a), reconnecting, and the character set chosen for a station&apos;s titles.</source>
        <translation>Берётся из настроек Tunecatch: папка музыки, минимальная длина песни, теги, разрезы по кадрам и поиск тишины, пропуск повторов, станции, отвечающие как веб-серверы, станции AAC и HLS и то, как сохраняются их песни (.aac или .m4a), повторное подключение и кодировка, выбранная для названий песен станции.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="62"/>
        <source>Exit status: 0 when done, 1 for a wrong command line, 2 when an address could not be recorded or a station recorded nothing because its folder cannot be written.</source>
        <translation>Код выхода: 0 по завершении, 1 при неверной командной строке, 2 если адрес не удалось записать или станция ничего не записала, потому что в её папку нельзя записывать.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="91"/>
        <source>Write no tags.</source>
        <translation>Не записывать теги.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="93"/>
        <source>Cut songs at MP3 frame boundaries.</source>
        <translation>Резать песни по границам кадров MP3.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="95"/>
        <source>Cut songs exactly where the title changes.</source>
        <translation>Резать песни точно там, где меняется название.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="97"/>
        <source>Do not keep a song whose title is saved already.</source>
        <translation>Не сохранять песню, название которой уже сохранено.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="99"/>
        <source>Keep songs saved already again.</source>
        <translation>Сохранять уже сохранённые песни снова.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="101"/>
        <source>Also record stations that answer as web servers.</source>
        <translation>Записывать также станции, отвечающие как веб-серверы.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="103"/>
        <source>Refuse stations that answer as web servers.</source>
        <translation>Отклонять станции, отвечающие как веб-серверы.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="104"/>
        <source>Connect again when a station drops.</source>
        <translation>Переподключаться, когда станция обрывается.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="106"/>
        <source>Stop recording a station when it drops.</source>
        <translation>Прекращать запись станции, когда она обрывается.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="110"/>
        <source>Refuse stations that send AAC audio, and HLS stations.</source>
        <translation>Отклонять станции, передающие звук AAC, и станции HLS.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="111"/>
        <source>Keep AAC songs in MP4 files (.m4a).</source>
        <translation>Сохранять песни AAC в файлах MP4 (.m4a).</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="113"/>
        <source>Keep AAC songs as they are sent (.aac).</source>
        <translation>Сохранять песни AAC в том виде, в каком они передаются (.aac).</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="126"/>
        <source>ADDRESS</source>
        <translation>АДРЕС</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="126"/>
        <source>Stations to record.</source>
        <translation>Станции для записи.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="126"/>
        <source>ADDRESS...</source>
        <translation>АДРЕС...</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="159"/>
        <source>--min-length takes a number of seconds from 5 to 120.</source>
        <translation>--min-length принимает число секунд от 5 до 120.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="161"/>
        <source>--silence-search takes a number of seconds from 0 to 10.</source>
        <translation>--silence-search принимает число секунд от 0 до 10.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="163"/>
        <source>--reconnect-delay takes a number of milliseconds from 1.</source>
        <translation>--reconnect-delay принимает число миллисекунд от 1.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="170"/>
        <source>--%1 and --%2 cannot be given together.</source>
        <translation>--%1 и --%2 нельзя указывать вместе.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="180"/>
        <source>--folder takes a folder.</source>
        <translation>--folder принимает папку.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="186"/>
        <source>--duration takes a time such as 90, 90s, 15m or 2h, more than 0.</source>
        <translation>--duration принимает время больше 0, например 90, 90s, 15m или 2h.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="190"/>
        <source>No address given.</source>
        <translation>Адрес не указан.</translation>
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
        <location filename="../../app/recordingsdock.cpp" line="14"/>
        <source>Station</source>
        <translation>Станция</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="14"/>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="14"/>
        <source>Songs</source>
        <translation>Песни</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="14"/>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="14"/>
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
        <location filename="../../dialogs/scheduledlg.cpp" line="19"/>
        <source>Scheduled recordings</source>
        <translation>Запланированные записи</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="28"/>
        <source>A station from the list, or a stream address</source>
        <translation>Станция из списка или адрес потока</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="29"/>
        <source>Station:</source>
        <translation>Станция:</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="32"/>
        <source>Start:</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="36"/>
        <source> min</source>
        <translation> мин</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="37"/>
        <source>Length:</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="44"/>
        <source>Repeat on:</source>
        <translation>Повторять по:</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="50"/>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="51"/>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="96"/>
        <source>%1 at %2</source>
        <translation>%1 в %2</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="100"/>
        <source>%1: %2, %3 min</source>
        <translation>%1: %2, %3 мин</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="116"/>
        <source>Choose a station or type its address.</source>
        <translation>Выберите станцию или введите её адрес.</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="120"/>
        <source>The schedule could not be kept: %1</source>
        <translation>Не удалось сохранить расписание: %1</translation>
    </message>
</context>
<context>
    <name>ShoutCastStream</name>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="305"/>
        <source>The station sent a damaged answer (a bad chunk line).</source>
        <translation>Станция прислала повреждённый ответ (неверная строка фрагмента).</translation>
    </message>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="371"/>
        <source>This station answers as a web server. To play it, turn on &quot;Play stations that answer as web servers (Icecast)&quot; in the options.</source>
        <translation>Эта станция отвечает как веб-сервер. Чтобы слушать её, включите в настройках параметр «Воспроизводить станции, отвечающие как веб-серверы (Icecast)».</translation>
    </message>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="374"/>
        <source>This station sends AAC. To play it, turn on &quot;Play AAC and HLS stations&quot; in the options.</source>
        <translation>Эта станция передаёт AAC. Чтобы её слушать, включите в настройках «Воспроизводить станции AAC и HLS».</translation>
    </message>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="380"/>
        <location filename="../../stream/shoutcaststream.cpp" line="412"/>
        <source>This station sends %1, which Tunecatch does not play.</source>
        <translation>Эта станция передаёт %1, а Tunecatch такое не воспроизводит.</translation>
    </message>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="533"/>
        <source>The station&apos;s certificate was refused: %1</source>
        <translation>Сертификат станции отклонён: %1</translation>
    </message>
</context>
<context>
    <name>SongRecorder</name>
    <message>
        <location filename="../../recording/songrecorder.cpp" line="221"/>
        <location filename="../../recording/songrecorder.cpp" line="321"/>
        <location filename="../../recording/songrecorder.cpp" line="446"/>
        <source>Cannot record &quot;%1&quot;: %2</source>
        <translation>Не удаётся записать «%1»: %2</translation>
    </message>
    <message>
        <location filename="../../recording/songrecorder.cpp" line="290"/>
        <source>Not kept: &quot;%1&quot; is saved already</source>
        <translation>Не сохранено: «%1» уже сохранена</translation>
    </message>
    <message>
        <location filename="../../recording/songrecorder.cpp" line="341"/>
        <source>Recorded from %1</source>
        <translation>Записано с %1</translation>
    </message>
    <message>
        <location filename="../../recording/songrecorder.cpp" line="363"/>
        <source>Cannot make an MP4 file of &quot;%1&quot;: %2; kept as AAC</source>
        <translation>Не удалось создать файл MP4 из «%1»: %2; сохранено как AAC</translation>
    </message>
</context>
<context>
    <name>SongTags</name>
    <message>
        <location filename="../../recording/songtags.cpp" line="149"/>
        <location filename="../../recording/songtags.cpp" line="194"/>
        <source>Cannot tag %1: %2</source>
        <translation>Не удалось записать теги в %1: %2</translation>
    </message>
    <message>
        <location filename="../../recording/songtags.cpp" line="167"/>
        <source>not all of it could be written</source>
        <translation>записать удалось не всё</translation>
    </message>
    <message>
        <location filename="../../recording/songtags.cpp" line="201"/>
        <source>cannot copy the file</source>
        <translation>не удалось скопировать файл</translation>
    </message>
    <message>
        <location filename="../../recording/songtags.cpp" line="234"/>
        <source>not an MP4 file TagLib can write</source>
        <translation>это не файл MP4, который TagLib может записать</translation>
    </message>
    <message>
        <location filename="../../recording/songtags.cpp" line="239"/>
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
    <name>StationRecording</name>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="60"/>
        <location filename="../../engine/stationrecording.cpp" line="83"/>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="179"/>
        <source>The station closed the connection.</source>
        <translation>Станция закрыла соединение.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="187"/>
        <source>The station&apos;s host was not found.</source>
        <translation>Узел станции не найден.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="189"/>
        <source>The station&apos;s answer was refused: it is not an MP3 stream that can be recorded.</source>
        <translation>Ответ станции отклонён: это не поток MP3, который можно записать.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="192"/>
        <source>Could not connect to the station.</source>
        <translation>Не удалось подключиться к станции.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="193"/>
        <source>The station did not answer with a stream.</source>
        <translation>Станция не ответила потоком.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="205"/>
        <source>Gave up reconnecting.</source>
        <translation>Попытки переподключения прекращены.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="291"/>
        <source>The station sends neither MP3 nor AAC audio.</source>
        <translation>Станция передаёт звук не в MP3 и не в AAC.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="296"/>
        <source>The station sends AAC audio, which is recorded only with the AAC option.</source>
        <translation>Станция передаёт звук AAC, он записывается только с параметром AAC.</translation>
    </message>
</context>
<context>
    <name>StationStream</name>
    <message>
        <location filename="../../stream/stationstream.cpp" line="15"/>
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
</TS>
