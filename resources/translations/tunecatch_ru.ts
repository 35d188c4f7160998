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
