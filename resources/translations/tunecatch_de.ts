<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MainWindow</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Die Anwendung beenden</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Informationen über die Anwendung anzeigen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>Die Hilfe zur Anwendung anzeigen</translation>
    </message>
    <message>
        <source>Auto Record</source>
        <translation>Automatisch aufnehmen</translation>
    </message>
    <message>
        <source>Auto Record all songs</source>
        <translation>Alle Titel automatisch aufnehmen</translation>
    </message>
    <message>
        <source>Play/Stop</source>
        <translation>Wiedergabe/Stopp</translation>
    </message>
    <message>
        <source>Save Current song</source>
        <translation>Aktuellen Titel speichern</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>If you close Tunecatch, it will stop recording.
All unfinished recordings will be interrupted.
Are you sure you want to exit?</source>
        <translation>Wenn Sie Tunecatch schließen, wird die Aufnahme beendet.
Alle nicht abgeschlossenen Aufnahmen werden abgebrochen.
Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>This station is temporarily unavailable!</source>
        <translation>Dieser Sender ist vorübergehend nicht erreichbar!</translation>
    </message>
    <message>
        <source>Resolving</source>
        <translation>Adresse wird aufgelöst</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <source>Can&apos;t resolve</source>
        <translation>Adresse nicht auflösbar</translation>
    </message>
    <message>
        <source>Can&apos;t connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Wiedergabe läuft</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Load album art</source>
        <translation>Albumcover laden</translation>
    </message>
    <message>
        <source>Music Folder</source>
        <translation>Musikordner</translation>
    </message>
    <message>
        <source>Don&apos;t save songs less than (sec)</source>
        <translation>Titel kürzer als (Sek.) nicht speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
</context>
</TS>
