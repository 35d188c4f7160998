<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Выйти из приложения</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Показать сведения о программе</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>Показать справку по программе</translation>
    </message>
    <message>
        <source>Auto Record</source>
        <translation>Автозапись</translation>
    </message>
    <message>
        <source>Auto Record all songs</source>
        <translation>Автоматически записывать все песни</translation>
    </message>
    <message>
        <source>Play/Stop</source>
        <translation>Воспроизведение/Стоп</translation>
    </message>
    <message>
        <source>Save Current song</source>
        <translation>Сохранить текущую песню</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>If you close Tunecatch, it will stop recording.
All unfinished recordings will be interrupted.
Are you sure you want to exit?</source>
        <translation>Если закрыть Tunecatch, запись будет остановлена.
Все незавершённые записи будут прерваны.
Вы действительно хотите выйти?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>This station is temporarily unavailable!</source>
        <translation>Эта станция временно недоступна!</translation>
    </message>
    <message>
        <source>Resolving</source>
        <translation>Определение адреса</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Can&apos;t resolve</source>
        <translation>Не удаётся определить адрес</translation>
    </message>
    <message>
        <source>Can&apos;t connect</source>
        <translation>Не удаётся подключиться</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Load album art</source>
        <translation>Загружать обложки альбомов</translation>
    </message>
    <message>
        <source>Music Folder</source>
        <translation>Папка с музыкой</translation>
    </message>
    <message>
        <source>Don&apos;t save songs less than (sec)</source>
        <translation>Не сохранять песни короче (сек)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
</context>
</TS>
