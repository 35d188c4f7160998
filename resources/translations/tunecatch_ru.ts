<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
</TS>
