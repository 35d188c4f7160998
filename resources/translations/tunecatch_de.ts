<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>HlsStream</name>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="286"/>
        <source>The HLS station&apos;s playlist was reloaded %1 times in a row without pause and brought no new audio; the station was stopped.</source>
        <translation>Die Playlist des HLS-Senders wurde %1-mal hintereinander ohne Pause neu geladen und brachte keinen neuen Ton; der Sender wurde angehalten.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="390"/>
        <source>The HLS playlist names itself as one of its variants.</source>
        <translation>Die HLS-Playlist nennt sich selbst als eine ihrer Varianten.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="394"/>
        <source>The HLS master playlist names another master playlist; only one level of master playlists is played.</source>
        <translation>Die HLS-Master-Playlist nennt eine weitere Master-Playlist; abgespielt wird nur eine Ebene von Master-Playlists.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="660"/>
        <location filename="../../stream/hlsstream.cpp" line="716"/>
        <source>The HLS station could not be opened: %1</source>
        <translation>Der HLS-Sender konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="705"/>
        <source>The HLS playlist names an address that is neither http nor https: %1</source>
        <translation>Die HLS-Wiedergabeliste nennt eine Adresse, die weder http noch https ist: %1</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="711"/>
        <source>The HLS station did not answer for %1 seconds.</source>
        <translation>Der HLS-Sender hat %1 Sekunden lang nicht geantwortet.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="746"/>
        <source>The HLS station sends no AAC audio.</source>
        <translation>Der HLS-Sender sendet kein AAC-Audio.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="795"/>
        <source>The HLS station&apos;s playlist brought no new audio for %1 seconds.</source>
        <translation>Die Playlist des HLS-Senders brachte %1 Sekunden lang keinen neuen Ton.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="801"/>
        <source>The HLS station sent no audio for %1 seconds.</source>
        <translation>Der HLS-Sender hat %1 Sekunden lang kein Audio gesendet.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="804"/>
        <source>The HLS station ended its stream.</source>
        <translation>Der HLS-Sender hat seinen Stream beendet.</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="808"/>
        <source>The HLS stream broke off: %1</source>
        <translation>Der HLS-Stream ist abgebrochen: %1</translation>
    </message>
    <message>
        <location filename="../../stream/hlsstream.cpp" line="888"/>
        <source>Only http and https addresses can be played as HLS: %1</source>
        <translation>Als HLS lassen sich nur http- und https-Adressen abspielen: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="132"/>
        <source>Title encoding</source>
        <translation>Zeichensatz der Titel</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="145"/>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="158"/>
        <source>The title encoding could not be kept: %1</source>
        <translation>Der Zeichensatz der Titel konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="165"/>
        <source>Unfinished songs from an earlier run: %1, kept as &quot;NAME.incomplete&quot; files in %2</source>
        <translation>Unvollendete Titel aus einem früheren Lauf: %1, als Dateien „NAME.incomplete“ behalten in %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="197"/>
        <source>Reconnecting...</source>
        <translation>Neu verbinden...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="273"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="275"/>
        <source>Exit the application</source>
        <translation>Die Anwendung beenden</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="278"/>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="279"/>
        <source>Show the application&apos;s About box</source>
        <translation>Informationen über die Anwendung anzeigen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="282"/>
        <source>&amp;Options</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="283"/>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="286"/>
        <location filename="../../app/mainwindow.cpp" line="329"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="288"/>
        <source>Show the application&apos;s Help</source>
        <translation>Die Hilfe zur Anwendung anzeigen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="291"/>
        <source>Auto Record</source>
        <translation>Automatisch aufnehmen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="292"/>
        <source>Auto Record all songs</source>
        <translation>Alle Titel automatisch aufnehmen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="296"/>
        <location filename="../../app/mainwindow.cpp" line="297"/>
        <source>Play/Stop</source>
        <translation>Wiedergabe/Stopp</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="302"/>
        <location filename="../../app/mainwindow.cpp" line="303"/>
        <location filename="../../app/mainwindow.cpp" line="304"/>
        <source>Save Current song</source>
        <translation>Aktuellen Titel speichern</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="308"/>
        <location filename="../../app/mainwindow.cpp" line="309"/>
        <source>Update station list...</source>
        <translation>Senderliste aktualisieren...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="315"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="318"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="336"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="341"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="352"/>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="366"/>
        <source>If you close Tunecatch, it will stop recording.
All unfinished recordings will be interrupted.
Are you sure you want to exit?</source>
        <translation>Wenn Sie Tunecatch schließen, wird die Aufnahme beendet.
Alle nicht abgeschlossenen Aufnahmen werden abgebrochen.
Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="372"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="373"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="114"/>
        <source>This station is temporarily unavailable!</source>
        <translation>Dieser Sender ist vorübergehend nicht erreichbar!</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="74"/>
        <source>Resolving</source>
        <translation>Adresse wird aufgelöst</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="77"/>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="80"/>
        <source>Can&apos;t resolve</source>
        <translation>Adresse nicht auflösbar</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="83"/>
        <source>Can&apos;t connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="86"/>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_songs.cpp" line="89"/>
        <source>Playing</source>
        <translation>Wiedergabe läuft</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="194"/>
        <location filename="../../app/mainwindow_songs.cpp" line="92"/>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="62"/>
        <source>Find station...</source>
        <translation>Sender suchen...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="64"/>
        <source>Find a station by its name, genre, tags, country or language</source>
        <translation>Einen Sender nach Name, Genre, Schlagwörtern, Land oder Sprache suchen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="67"/>
        <source>Open address...</source>
        <translation>Adresse öffnen...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="69"/>
        <source>Play a stream address or a playlist</source>
        <translation>Eine Stream-Adresse oder eine Playlist abspielen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="72"/>
        <location filename="../../app/mainwindow_find.cpp" line="286"/>
        <location filename="../../app/mainwindow_find.cpp" line="331"/>
        <source>Add to favourites</source>
        <translation>Zu den Favoriten hinzufügen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="74"/>
        <source>Add the chosen station to the favourites, or remove it</source>
        <translation>Den gewählten Sender zu den Favoriten hinzufügen oder daraus entfernen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="77"/>
        <source>Export favourites...</source>
        <translation>Favoriten exportieren...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="79"/>
        <source>Import favourites...</source>
        <translation>Favoriten importieren...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="87"/>
        <source>Find station</source>
        <translation>Sender suchen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="102"/>
        <source>Recently played</source>
        <translation>Zuletzt gehört</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="103"/>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="114"/>
        <source>Sleep timer</source>
        <translation>Einschlaf-Timer</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="118"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="118"/>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="130"/>
        <location filename="../../app/mainwindow_find.cpp" line="131"/>
        <location filename="../../app/mainwindow_find.cpp" line="132"/>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="138"/>
        <location filename="../../app/mainwindow_find.cpp" line="139"/>
        <location filename="../../app/mainwindow_find.cpp" line="140"/>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="212"/>
        <source>The station list cannot be searched.</source>
        <translation>Die Senderliste kann nicht durchsucht werden.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="286"/>
        <location filename="../../app/mainwindow_find.cpp" line="331"/>
        <source>Remove from favourites</source>
        <translation>Aus den Favoriten entfernen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="291"/>
        <source>Copy stream address</source>
        <translation>Stream-Adresse kopieren</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="299"/>
        <source>Open home page</source>
        <translation>Homepage öffnen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="310"/>
        <source>The favourites could not be kept: %1</source>
        <translation>Die Favoriten konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="314"/>
        <source>%1 is now among the favourites.</source>
        <translation>%1 ist jetzt unter den Favoriten.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="315"/>
        <source>%1 is no longer among the favourites.</source>
        <translation>%1 ist nicht mehr unter den Favoriten.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="371"/>
        <location filename="../../app/mainwindow_find.cpp" line="482"/>
        <source>The playlist %1 cannot be read: %2</source>
        <translation>Die Playlist %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="399"/>
        <source>The playlist %1 could not be fetched: %2</source>
        <translation>Die Playlist %1 konnte nicht geladen werden: %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="413"/>
        <source>The playlist %1 holds no http or https stream address.</source>
        <translation>Die Playlist %1 enthält keine http- oder https-Stream-Adresse.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="447"/>
        <source>Export favourites</source>
        <translation>Favoriten exportieren</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="447"/>
        <source>Playlists (*.m3u)</source>
        <translation>Playlists (*.m3u)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="461"/>
        <source>The favourites could not be written to %1: %2</source>
        <translation>Die Favoriten konnten nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="464"/>
        <source>Favourites written to %1: %2</source>
        <translation>Favoriten in %1 geschrieben: %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="470"/>
        <source>Import favourites</source>
        <translation>Favoriten importieren</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="471"/>
        <source>Playlists (*.m3u *.m3u8 *.pls)</source>
        <translation>Playlists (*.m3u *.m3u8 *.pls)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="493"/>
        <source>Favourites added from %1: %2</source>
        <translation>Favoriten aus %1 hinzugefügt: %2</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_find.cpp" line="522"/>
        <source>Playback stops in %1 minutes.</source>
        <translation>Die Wiedergabe endet in %1 Minuten.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="41"/>
        <source>Scheduled recordings...</source>
        <translation>Geplante Aufnahmen...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="42"/>
        <source>Record stations at set times</source>
        <translation>Sender zu festgelegten Zeiten aufnehmen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="104"/>
        <source>%1 has no address to record from.</source>
        <translation>%1 hat keine Adresse, von der aufgenommen werden kann.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="236"/>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_recordings.cpp" line="241"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_directory.cpp" line="149"/>
        <source>Record in background</source>
        <translation>Im Hintergrund aufnehmen</translation>
    </message>
</context>
<context>
    <name>OpenAddress</name>
    <message>
        <location filename="../../directory/openaddress.cpp" line="21"/>
        <source>Enter a stream address, a playlist address or a playlist file.</source>
        <translation>Geben Sie eine Stream-Adresse, eine Playlist-Adresse oder eine Playlist-Datei ein.</translation>
    </message>
    <message>
        <location filename="../../directory/openaddress.cpp" line="35"/>
        <source>The address %1 names no server.</source>
        <translation>Die Adresse %1 nennt keinen Server.</translation>
    </message>
    <message>
        <location filename="../../directory/openaddress.cpp" line="42"/>
        <source>Only http and https addresses can be played: %1</source>
        <translation>Nur http- und https-Adressen können abgespielt werden: %1</translation>
    </message>
    <message>
        <location filename="../../directory/openaddress.cpp" line="46"/>
        <source>%1 is neither a web address (http://...) nor a playlist file.</source>
        <translation>%1 ist weder eine Webadresse (http://...) noch eine Playlist-Datei.</translation>
    </message>
    <message>
        <location filename="../../directory/openaddress.cpp" line="52"/>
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
        <location filename="../../dialogs/optionsdlg.cpp" line="19"/>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="22"/>
        <source>Load album art</source>
        <translation>Albumcover laden</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="28"/>
        <source>Play stations that answer as web servers (Icecast)</source>
        <translation>Sender abspielen, die wie Webserver antworten (Icecast)</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="29"/>
        <source>Play AAC and HLS stations</source>
        <translation>AAC- und HLS-Sender abspielen</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="36"/>
        <source>Reconnect when a station drops</source>
        <translation>Neu verbinden, wenn ein Sender abbricht</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="37"/>
        <source>Write tags into saved songs</source>
        <translation>Tags in gespeicherte Titel schreiben</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="38"/>
        <source>Cut songs at MP3 frame boundaries</source>
        <translation>Titel an MP3-Framegrenzen schneiden</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="44"/>
        <source>Don&apos;t keep a song already saved</source>
        <translation>Bereits gespeicherte Titel nicht erneut behalten</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="45"/>
        <source>Show a desktop notification for each new title</source>
        <translation>Bei jedem neuen Titel eine Desktop-Benachrichtigung anzeigen</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="47"/>
        <source>Image search</source>
        <translation>Bildersuche</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="57"/>
        <location filename="../../dialogs/optionsdlg.cpp" line="153"/>
        <source>Music Folder</source>
        <translation>Musikordner</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="59"/>
        <source>Don&apos;t save songs less than (sec)</source>
        <translation>Titel kürzer als (Sek.) nicht speichern</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="60"/>
        <source>First cover source</source>
        <translation>Erste Quelle für Cover</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="67"/>
        <source>Look for the silence between songs within (sec)</source>
        <translation>Stille zwischen Titeln suchen im Umkreis von (Sek.)</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="77"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="84"/>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="31"/>
        <source>.aac files (ADTS)</source>
        <translation>.aac-Dateien (ADTS)</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="32"/>
        <source>.m4a files (MP4)</source>
        <translation>.m4a-Dateien (MP4)</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="63"/>
        <source>Keep AAC songs as</source>
        <translation>AAC-Titel speichern als</translation>
    </message>
    <message>
        <location filename="../../dialogs/optionsdlg.cpp" line="70"/>
        <source>Keep running in the notification area when the window closes</source>
        <translation>Beim Schließen des Fensters im Infobereich weiterlaufen</translation>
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
        <location filename="../../engine/recordcommand.cpp" line="222"/>
        <source>Unfinished songs from an earlier run: %1, kept as &quot;NAME.incomplete&quot; files in %2</source>
        <translation>Unvollendete Titel aus einem früheren Lauf: %1, als Dateien „NAME.incomplete“ behalten in %2</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="240"/>
        <source>An HLS playlist (.m3u8) is recorded from its http or https address, not from a file.</source>
        <translation>Eine HLS-Wiedergabeliste (.m3u8) wird über ihre http- oder https-Adresse aufgenommen, nicht aus einer Datei.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="247"/>
        <source>Not a stream address (http or https) or a .pls or .m3u playlist.</source>
        <translation>Weder eine Stream-Adresse (http oder https) noch eine .pls- oder .m3u-Wiedergabeliste.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="279"/>
        <source>The playlist could not be read: %1</source>
        <translation>Die Wiedergabeliste konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="293"/>
        <source>The playlist names no stream address.</source>
        <translation>Die Wiedergabeliste nennt keine Stream-Adresse.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="302"/>
        <source>The playlist names the HLS stream %1, which is recorded only with the AAC option (--aac, or &quot;Play AAC and HLS stations&quot; in Tunecatch&apos;s options).</source>
        <translation>Die Playlist nennt den HLS-Stream %1, der nur mit der AAC-Option aufgenommen wird (--aac, oder „AAC- und HLS-Sender abspielen“ in den Optionen von Tunecatch).</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="310"/>
        <source>The playlist names %1, which cannot be recorded.</source>
        <translation>Die Wiedergabeliste nennt %1, das nicht aufgenommen werden kann.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="340"/>
        <source>%1: kept &quot;%2&quot; in %3</source>
        <translation>%1: „%2“ behalten in %3</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="342"/>
        <source>(untitled)</source>
        <translation>(ohne Titel)</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="355"/>
        <source>%1: cannot record: %2</source>
        <translation>%1: Aufnahme nicht möglich: %2</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="368"/>
        <source>%1: stopped: %2</source>
        <translation>%1: beendet: %2</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="421"/>
        <source>Recording %1, reconnecting %2, stopped %3; %4 songs kept; %5 MiB received</source>
        <translation>Aufnahme %1, neu verbinden %2, beendet %3; %4 Titel behalten; %5 MiB empfangen</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="480"/>
        <source>%1: nothing recorded: the folder %2 cannot be written.</source>
        <translation>%1: nichts aufgenommen: in den Ordner %2 kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>RecordCommandLine</name>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="53"/>
        <source>Records internet radio stations into one file per song, without playing them.
Each ADDRESS (a stream address, or a .pls or .m3u playlist) is recorded into a folder named after its station. The defaults come from Tunecatch&apos;s settings.</source>
        <translation>Nimmt Internetradiosender ohne Wiedergabe auf, eine Datei pro Titel.
Jede ADRESSE (eine Stream-Adresse oder eine .pls- oder .m3u-Wiedergabeliste) wird in einen Ordner mit dem Namen ihres Senders aufgenommen. Die Voreinstellungen kommen aus den Einstellungen von Tunecatch.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="66"/>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="67"/>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="69"/>
        <source>Music folder in which each station gets its folder.</source>
        <translation>Musikordner, in dem jeder Sender seinen Ordner bekommt.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="70"/>
        <source>DIR</source>
        <translation>ORDNER</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="73"/>
        <source>Stop after this long (seconds, or a number with s, m or h).</source>
        <translation>Nach dieser Zeit beenden (Sekunden, oder eine Zahl mit s, m oder h).</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="73"/>
        <source>TIME</source>
        <translation>ZEIT</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="76"/>
        <source>Minimum song length in seconds (5 to 120); shorter songs are not kept.</source>
        <translation>Mindestlänge eines Titels in Sekunden (5 bis 120); kürzere Titel werden nicht behalten.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="77"/>
        <location filename="../../engine/recordcommand.cpp" line="82"/>
        <source>SECONDS</source>
        <translation>SEKUNDEN</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="80"/>
        <source>With frame cuts, cut at the quietest point this many seconds (0 to 10) either side of a title change; 0 is off.</source>
        <translation>Mit Schnitten an Frames an der leisesten Stelle bis zu so vielen Sekunden (0 bis 10) vor oder nach einem Titelwechsel schneiden; 0 ist aus.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="85"/>
        <source>Milliseconds before the first reconnect try; each further try waits twice as long.</source>
        <translation>Millisekunden bis zum ersten Versuch, neu zu verbinden; jeder weitere wartet doppelt so lange.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="87"/>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="108"/>
        <source>Also record stations that send AAC (ADTS) audio.</source>
        <translation>Auch Sender aufnehmen, die AAC-Audio (ADTS) senden.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="90"/>
        <source>Write an ID3v2.4 tag into every kept song.</source>
        <translation>In jeden behaltenen Titel ein ID3v2.4-Tag schreiben.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="57"/>
        <source>Taken from Tunecatch&apos;s options: the music folder, the minimum song length, tags, frame cuts and the silence search, skipping duplicates, stations that answer as web servers, AAC and HLS stations and how their songs are kept (.aac or .m4a), reconnecting, and the character set chosen for a station&apos;s titles.</source>
        <translation>Aus den Optionen von Tunecatch übernommen: der Musikordner, die Mindestlänge eines Titels, Tags, Schnitte an Frames und die Stillesuche, das Überspringen von Duplikaten, Sender, die wie Webserver antworten, AAC- und HLS-Sender und wie ihre Titel behalten werden (.aac oder .m4a), das erneute Verbinden und der für die Titel eines Senders gewählte Zeichensatz.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="62"/>
        <source>Exit status: 0 when done, 1 for a wrong command line, 2 when an address could not be recorded or a station recorded nothing because its folder cannot be written.</source>
        <translation>Exit-Status: 0 wenn fertig, 1 bei falscher Befehlszeile, 2 wenn eine Adresse nicht aufgenommen werden konnte oder ein Sender nichts aufnahm, weil in seinen Ordner nicht geschrieben werden kann.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="91"/>
        <source>Write no tags.</source>
        <translation>Keine Tags schreiben.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="93"/>
        <source>Cut songs at MP3 frame boundaries.</source>
        <translation>Titel an MP3-Frame-Grenzen schneiden.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="95"/>
        <source>Cut songs exactly where the title changes.</source>
        <translation>Titel genau beim Titelwechsel schneiden.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="97"/>
        <source>Do not keep a song whose title is saved already.</source>
        <translation>Keinen Titel behalten, der schon gespeichert ist.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="99"/>
        <source>Keep songs saved already again.</source>
        <translation>Schon gespeicherte Titel erneut behalten.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="101"/>
        <source>Also record stations that answer as web servers.</source>
        <translation>Auch Sender aufnehmen, die wie Webserver antworten.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="103"/>
        <source>Refuse stations that answer as web servers.</source>
        <translation>Sender ablehnen, die wie Webserver antworten.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="104"/>
        <source>Connect again when a station drops.</source>
        <translation>Neu verbinden, wenn die Verbindung zu einem Sender abbricht.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="106"/>
        <source>Stop recording a station when it drops.</source>
        <translation>Die Aufnahme eines Senders beenden, wenn seine Verbindung abbricht.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="110"/>
        <source>Refuse stations that send AAC audio, and HLS stations.</source>
        <translation>Sender ablehnen, die AAC-Audio senden, und HLS-Sender.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="111"/>
        <source>Keep AAC songs in MP4 files (.m4a).</source>
        <translation>AAC-Titel in MP4-Dateien (.m4a) behalten.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="113"/>
        <source>Keep AAC songs as they are sent (.aac).</source>
        <translation>AAC-Titel so behalten, wie sie gesendet werden (.aac).</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="126"/>
        <source>ADDRESS</source>
        <translation>ADRESSE</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="126"/>
        <source>Stations to record.</source>
        <translation>Aufzunehmende Sender.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="126"/>
        <source>ADDRESS...</source>
        <translation>ADRESSE...</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="159"/>
        <source>--min-length takes a number of seconds from 5 to 120.</source>
        <translation>--min-length erwartet eine Zahl von Sekunden von 5 bis 120.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="161"/>
        <source>--silence-search takes a number of seconds from 0 to 10.</source>
        <translation>--silence-search erwartet eine Zahl von Sekunden von 0 bis 10.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="163"/>
        <source>--reconnect-delay takes a number of milliseconds from 1.</source>
        <translation>--reconnect-delay erwartet eine Zahl von Millisekunden ab 1.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="170"/>
        <source>--%1 and --%2 cannot be given together.</source>
        <translation>--%1 und --%2 können nicht zusammen angegeben werden.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="180"/>
        <source>--folder takes a folder.</source>
        <translation>--folder erwartet einen Ordner.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="186"/>
        <source>--duration takes a time such as 90, 90s, 15m or 2h, more than 0.</source>
        <translation>--duration erwartet eine Zeit wie 90, 90s, 15m oder 2h, mehr als 0.</translation>
    </message>
    <message>
        <location filename="../../engine/recordcommand.cpp" line="190"/>
        <source>No address given.</source>
        <translation>Keine Adresse angegeben.</translation>
    </message>
</context>
<context>
    <name>RecordingsDock</name>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="8"/>
        <source>Recordings</source>
        <translation>Aufnahmen</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="14"/>
        <source>Station</source>
        <translation>Sender</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="14"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="14"/>
        <source>Songs</source>
        <translation>Lieder</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="14"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="14"/>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="31"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="63"/>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="65"/>
        <source>Recording</source>
        <translation>Aufnahme läuft</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="67"/>
        <source>Reconnecting...</source>
        <translation>Neu verbinden...</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="69"/>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="69"/>
        <source>Stopped: %1</source>
        <translation>Gestoppt: %1</translation>
    </message>
    <message>
        <location filename="../../app/recordingsdock.cpp" line="86"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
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
        <location filename="../../dialogs/scheduledlg.cpp" line="28"/>
        <source>A station from the list, or a stream address</source>
        <translation>Ein Sender aus der Liste oder eine Stream-Adresse</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="29"/>
        <source>Station:</source>
        <translation>Sender:</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="32"/>
        <source>Start:</source>
        <translation>Beginn:</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="36"/>
        <source> min</source>
        <translation> Min.</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="37"/>
        <source>Length:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="44"/>
        <source>Repeat on:</source>
        <translation>Wiederholen am:</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="50"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="51"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="96"/>
        <source>%1 at %2</source>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="100"/>
        <source>%1: %2, %3 min</source>
        <translation>%1: %2, %3 Min.</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="116"/>
        <source>Choose a station or type its address.</source>
        <translation>Wählen Sie einen Sender oder geben Sie seine Adresse ein.</translation>
    </message>
    <message>
        <location filename="../../dialogs/scheduledlg.cpp" line="120"/>
        <source>The schedule could not be kept: %1</source>
        <translation>Der Zeitplan konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>ShoutCastStream</name>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="305"/>
        <source>The station sent a damaged answer (a bad chunk line).</source>
        <translation>Der Sender hat eine beschädigte Antwort geschickt (fehlerhafte Chunk-Zeile).</translation>
    </message>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="371"/>
        <source>This station answers as a web server. To play it, turn on &quot;Play stations that answer as web servers (Icecast)&quot; in the options.</source>
        <translation>Dieser Sender antwortet wie ein Webserver. Um ihn abzuspielen, schalten Sie in den Optionen „Sender abspielen, die wie Webserver antworten (Icecast)“ ein.</translation>
    </message>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="374"/>
        <source>This station sends AAC. To play it, turn on &quot;Play AAC and HLS stations&quot; in the options.</source>
        <translation>Dieser Sender sendet AAC. Um ihn abzuspielen, schalten Sie in den Optionen „AAC- und HLS-Sender abspielen“ ein.</translation>
    </message>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="380"/>
        <location filename="../../stream/shoutcaststream.cpp" line="412"/>
        <source>This station sends %1, which Tunecatch does not play.</source>
        <translation>Dieser Sender sendet %1, das Tunecatch nicht abspielt.</translation>
    </message>
    <message>
        <location filename="../../stream/shoutcaststream.cpp" line="533"/>
        <source>The station&apos;s certificate was refused: %1</source>
        <translation>Das Zertifikat des Senders wurde abgelehnt: %1</translation>
    </message>
</context>
<context>
    <name>SongRecorder</name>
    <message>
        <location filename="../../recording/songrecorder.cpp" line="221"/>
        <location filename="../../recording/songrecorder.cpp" line="321"/>
        <location filename="../../recording/songrecorder.cpp" line="446"/>
        <source>Cannot record &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht aufgenommen werden: %2</translation>
    </message>
    <message>
        <location filename="../../recording/songrecorder.cpp" line="290"/>
        <source>Not kept: &quot;%1&quot; is saved already</source>
        <translation>Nicht behalten: „%1“ ist bereits gespeichert</translation>
    </message>
    <message>
        <location filename="../../recording/songrecorder.cpp" line="341"/>
        <source>Recorded from %1</source>
        <translation>Aufgenommen von %1</translation>
    </message>
    <message>
        <location filename="../../recording/songrecorder.cpp" line="363"/>
        <source>Cannot make an MP4 file of &quot;%1&quot;: %2; kept as AAC</source>
        <translation>Aus „%1“ konnte keine MP4-Datei erstellt werden: %2; als AAC behalten</translation>
    </message>
</context>
<context>
    <name>SongTags</name>
    <message>
        <location filename="../../recording/songtags.cpp" line="149"/>
        <location filename="../../recording/songtags.cpp" line="194"/>
        <source>Cannot tag %1: %2</source>
        <translation>%1 konnte nicht getaggt werden: %2</translation>
    </message>
    <message>
        <location filename="../../recording/songtags.cpp" line="167"/>
        <source>not all of it could be written</source>
        <translation>nicht alles konnte geschrieben werden</translation>
    </message>
    <message>
        <location filename="../../recording/songtags.cpp" line="201"/>
        <source>cannot copy the file</source>
        <translation>die Datei konnte nicht kopiert werden</translation>
    </message>
    <message>
        <location filename="../../recording/songtags.cpp" line="234"/>
        <source>not an MP4 file TagLib can write</source>
        <translation>keine MP4-Datei, die TagLib schreiben kann</translation>
    </message>
    <message>
        <location filename="../../recording/songtags.cpp" line="239"/>
        <source>cannot replace the file</source>
        <translation>die Datei konnte nicht ersetzt werden</translation>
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
        <translation>Gestoppt</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="179"/>
        <source>The station closed the connection.</source>
        <translation>Der Sender hat die Verbindung geschlossen.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="187"/>
        <source>The station&apos;s host was not found.</source>
        <translation>Der Rechner des Senders wurde nicht gefunden.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="189"/>
        <source>The station&apos;s answer was refused: it is not an MP3 stream that can be recorded.</source>
        <translation>Die Antwort des Senders wurde abgelehnt: Sie ist kein MP3-Stream, der aufgenommen werden kann.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="192"/>
        <source>Could not connect to the station.</source>
        <translation>Verbindung zum Sender nicht möglich.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="193"/>
        <source>The station did not answer with a stream.</source>
        <translation>Der Sender hat nicht mit einem Stream geantwortet.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="205"/>
        <source>Gave up reconnecting.</source>
        <translation>Neu verbinden aufgegeben.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="291"/>
        <source>The station sends neither MP3 nor AAC audio.</source>
        <translation>Der Sender sendet weder MP3- noch AAC-Audio.</translation>
    </message>
    <message>
        <location filename="../../engine/stationrecording.cpp" line="296"/>
        <source>The station sends AAC audio, which is recorded only with the AAC option.</source>
        <translation>Der Sender sendet AAC-Audio, das nur mit der AAC-Option aufgenommen wird.</translation>
    </message>
</context>
<context>
    <name>StationStream</name>
    <message>
        <location filename="../../stream/stationstream.cpp" line="15"/>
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
</TS>
