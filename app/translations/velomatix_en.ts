<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>vx::Application</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>vx::CoreMessages</name>
    <message>
        <source>The date must be a day from 01.01.2000 to 31.12.2099.</source>
        <translation>The date must be a day from 01.01.2000 to 31.12.2099.</translation>
    </message>
    <message>
        <source>The start time is not a time of day.</source>
        <translation>The start time is not a time of day.</translation>
    </message>
    <message>
        <source>The duration must not be negative.</source>
        <translation>The duration must not be negative.</translation>
    </message>
    <message>
        <source>The distance must be a number of 0 or more.</source>
        <translation>The distance must be a number of 0 or more.</translation>
    </message>
    <message>
        <source>The heart rate must be a number from 0 to 300.</source>
        <translation>The heart rate must be a number from 0 to 300.</translation>
    </message>
    <message>
        <source>The temperature is not a plausible number.</source>
        <translation>The temperature is not a plausible number.</translation>
    </message>
    <message>
        <source>The date or time does not exist.</source>
        <translation>The date or time does not exist.</translation>
    </message>
    <message>
        <source>The date must lie between 01.01.2000 and 31.12.2099.</source>
        <translation>The date must lie between 01.01.2000 and 31.12.2099.</translation>
    </message>
    <message>
        <source>DATEN NICHT AUSWERTBAR</source>
        <translation>DATA CANNOT BE EVALUATED</translation>
    </message>
    <message>
        <source>no records</source>
        <translation>no records</translation>
    </message>
    <message>
        <source>The name needs at least 2 characters (A-Z, 0-9, _, umlauts).</source>
        <translation>The name needs at least 2 characters (A-Z, 0-9, _, umlauts).</translation>
    </message>
    <message>
        <source>No new name entered.</source>
        <translation>No new name entered.</translation>
    </message>
    <message>
        <source>CH needs a rider number 1..5.</source>
        <translation>CH needs a rider number 1..5.</translation>
    </message>
    <message>
        <source>This folder cannot be attached.</source>
        <translation>This folder cannot be attached.</translation>
    </message>
    <message>
        <source>Choose a rider.</source>
        <translation>Choose a rider.</translation>
    </message>
    <message>
        <source>The weight is not a number.</source>
        <translation>The weight is not a number.</translation>
    </message>
    <message>
        <source>The height is not a number.</source>
        <translation>The height is not a number.</translation>
    </message>
    <message>
        <source>The rider has no folder yet: choose or name a rider first.</source>
        <translation>The rider has no folder yet: choose or name a rider first.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a trip name (date, &quot;_&quot;, time, sport digit).</source>
        <translation>&quot;%1&quot; is not a trip name (date, &quot;_&quot;, time, sport digit).</translation>
    </message>
    <message>
        <source>A trip starting at the same second is stored already: %1</source>
        <translation>A trip starting at the same second is stored already: %1</translation>
    </message>
    <message>
        <source>Cannot open output file. The trip was not stored: %1</source>
        <translation>Cannot open output file. The trip was not stored: %1</translation>
    </message>
    <message>
        <source>The trip is stored, but the trip list could not be saved: %1</source>
        <translation>The trip is stored, but the trip list could not be saved: %1</translation>
    </message>
    <message>
        <source>All 999 trip numbers are taken: erase trips before storing new ones.</source>
        <translation>All 999 trip numbers are taken: erase trips before storing new ones.</translation>
    </message>
    <message>
        <source>%1: not named like a trip (date, &quot;_&quot;, time); skipped</source>
        <translation>%1: not named like a trip (date, &quot;_&quot;, time); skipped</translation>
    </message>
    <message>
        <source>%1: %2; skipped</source>
        <translation>%1: %2; skipped</translation>
    </message>
    <message>
        <source>%1 is not named like a trip (date, &quot;_&quot;, time).</source>
        <translation>%1 is not named like a trip (date, &quot;_&quot;, time).</translation>
    </message>
    <message>
        <source>The file holds %1 sample lines; a trip needs at least 5. Nothing was stored.</source>
        <translation>The file holds %1 sample lines; a trip needs at least 5. Nothing was stored.</translation>
    </message>
    <message>
        <source>The file holds more samples than a trip can take; it was cut after %1 samples.</source>
        <translation>The file holds more samples than a trip can take; it was cut after %1 samples.</translation>
    </message>
    <message>
        <source>Only %1 samples: the views and the evaluation need at least 59.</source>
        <translation>Only %1 samples: the views and the evaluation need at least 59.</translation>
    </message>
    <message>
        <source>file too short for a trip count</source>
        <translation>file too short for a trip count</translation>
    </message>
    <message>
        <source>trip count %1 outside 5..199999</source>
        <translation>trip count %1 outside 5..199999</translation>
    </message>
    <message>
        <source>file ends inside the records (%1 records announced)</source>
        <translation>file ends inside the records (%1 records announced)</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>cannot open %1: %2</translation>
    </message>
    <message>
        <source>not a regular file: %1</source>
        <translation>not a regular file: %1</translation>
    </message>
    <message>
        <source>Cannot open output file</source>
        <translation>Cannot open output file</translation>
    </message>
    <message>
        <source>Cannot open output file: %1</source>
        <translation>Cannot open output file: %1</translation>
    </message>
    <message>
        <source>Cannot open output file. %1</source>
        <translation>Cannot open output file. %1</translation>
    </message>
    <message>
        <source>%1: fewer than 60 records</source>
        <translation>%1: fewer than 60 records</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Cannot create the folder %1</translation>
    </message>
    <message>
        <source>The settings file cannot be read: %1</source>
        <translation>The settings file cannot be read: %1</translation>
    </message>
    <message>
        <source>Working on default settings; the file is kept as it is.</source>
        <translation>Working on default settings; the file is kept as it is.</translation>
    </message>
    <message>
        <source>settings file not written</source>
        <translation>settings file not written</translation>
    </message>
    <message>
        <source>%1: %2; the figures are rebuilt from the trip files</source>
        <translation>%1: %2; the figures are rebuilt from the trip files</translation>
    </message>
    <message>
        <source>summary store of version %1, not 3021</source>
        <translation>summary store of version %1, not 3021</translation>
    </message>
    <message>
        <source>%1: no trip (record count outside 5..199999)</source>
        <translation>%1: no trip (record count outside 5..199999)</translation>
    </message>
    <message>
        <source>%1: the trip has fewer than 60 records</source>
        <translation>%1: the trip has fewer than 60 records</translation>
    </message>
    <message>
        <source>%1: the trip number is not in 1..999</source>
        <translation>%1: the trip number is not in 1..999</translation>
    </message>
    <message>
        <source>%1: no trip file</source>
        <translation>%1: no trip file</translation>
    </message>
    <message>
        <source>This curve has no settings.</source>
        <translation>This curve has no settings.</translation>
    </message>
    <message>
        <source>The axis minimum must be below its maximum.</source>
        <translation>The axis minimum must be below its maximum.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>cannot create %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>cannot replace %1: %2</translation>
    </message>
    <message>
        <source>the settings file could not be read at start and is kept as it is</source>
        <translation>the settings file could not be read at start and is kept as it is</translation>
    </message>
    <message>
        <source>The trip file was in the rider&apos;s folder without a list line; it is listed again.</source>
        <translation>The trip file was in the rider&apos;s folder without a list line; it is listed again.</translation>
    </message>
    <message>
        <source>A trip file of the same start without a list line was replaced by this trip.</source>
        <translation>A trip file of the same start without a list line was replaced by this trip.</translation>
    </message>
    <message>
        <source>This trip is in the rider&apos;s trip list already.</source>
        <translation>This trip is in the rider&apos;s trip list already.</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>The name is empty.</translation>
    </message>
    <message>
        <source>The name contains &quot;;&quot;, which separates the fields of a trip list line.</source>
        <translation>The name contains &quot;;&quot;, which separates the fields of a trip list line.</translation>
    </message>
    <message>
        <source>The name contains &quot;*&quot;, which starts the note of a trip list line.</source>
        <translation>The name contains &quot;*&quot;, which starts the note of a trip list line.</translation>
    </message>
    <message>
        <source>The name contains a line break or another control character.</source>
        <translation>The name contains a line break or another control character.</translation>
    </message>
    <message>
        <source>The name contains &quot;/&quot; or &quot;\&quot;, which separate folders.</source>
        <translation>The name contains &quot;/&quot; or &quot;\&quot;, which separate folders.</translation>
    </message>
    <message>
        <source>The name contains &quot;..&quot; or is &quot;.&quot;, which point to other folders.</source>
        <translation>The name contains &quot;..&quot; or is &quot;.&quot;, which point to other folders.</translation>
    </message>
    <message>
        <source>The name contains a character that the trip list cannot store.</source>
        <translation>The name contains a character that the trip list cannot store.</translation>
    </message>
    <message>
        <source>The file name does not begin with a date, &quot;_&quot; and a time (YYYYMMDD_hhmmss).</source>
        <translation>The file name does not begin with a date, &quot;_&quot; and a time (YYYYMMDD_hhmmss).</translation>
    </message>
    <message>
        <source>The file name has neither &quot;_&quot; nor a sport digit after the time.</source>
        <translation>The file name has neither &quot;_&quot; nor a sport digit after the time.</translation>
    </message>
    <message>
        <source>This trip list line does not have the form of an entry and is skipped.</source>
        <translation>This trip list line does not have the form of an entry and is skipped.</translation>
    </message>
    <message>
        <source>A trip must keep at least %1 samples.</source>
        <translation>A trip must keep at least %1 samples.</translation>
    </message>
    <message>
        <source>The rows lie outside the trip.</source>
        <translation>The rows lie outside the trip.</translation>
    </message>
    <message>
        <source>The value after %1 must be a number above 0.</source>
        <translation>The value after %1 must be a number above 0.</translation>
    </message>
    <message>
        <source>The value is not a number.</source>
        <translation>The value is not a number.</translation>
    </message>
    <message>
        <source>The total distance must be above 0.</source>
        <translation>The total distance must be above 0.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; is not a number.</translation>
    </message>
    <message>
        <source>The weight must lie between 8 and 200 kg.</source>
        <translation>The weight must lie between 8 and 200 kg.</translation>
    </message>
    <message>
        <source>The threshold must lie between 50 and 500.</source>
        <translation>The threshold must lie between 50 and 500.</translation>
    </message>
    <message>
        <source>This trip has no file to be saved to.</source>
        <translation>This trip has no file to be saved to.</translation>
    </message>
    <message>
        <source>Please select 2 trips</source>
        <translation>Please select 2 trips</translation>
    </message>
    <message>
        <source>Different recording rate</source>
        <translation>Different recording rate</translation>
    </message>
    <message>
        <source>The recording interval of the trip cannot be read.</source>
        <translation>The recording interval of the trip cannot be read.</translation>
    </message>
    <message>
        <source>Both trips together hold %1 records; at most %2 can be joined.</source>
        <translation>Both trips together hold %1 records; at most %2 can be joined.</translation>
    </message>
    <message>
        <source>The value must lie between %1 and %2.</source>
        <translation>The value must lie between %1 and %2.</translation>
    </message>
    <message>
        <source>The file %1 does not exist or cannot be opened</source>
        <translation>The file %1 does not exist or cannot be opened</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>The file cannot be opened: %1</translation>
    </message>
    <message>
        <source>This file is a course (a planned route), not a recording; it is not imported.</source>
        <translation>This file is a course (a planned route), not a recording; it is not imported.</translation>
    </message>
    <message>
        <source>This file records %1, not a ride or a run; it is not imported.</source>
        <translation>This file records %1, not a ride or a run; it is not imported.</translation>
    </message>
    <message>
        <source>The %1 leg of this multisport file lasts only %2 s: too short for a trip.</source>
        <translation>The %1 leg of this multisport file lasts only %2 s: too short for a trip.</translation>
    </message>
    <message>
        <source>cycling</source>
        <translation>cycling</translation>
    </message>
    <message>
        <source>running</source>
        <translation>running</translation>
    </message>
    <message>
        <source>swimming</source>
        <translation>swimming</translation>
    </message>
    <message>
        <source>walking</source>
        <translation>walking</translation>
    </message>
    <message>
        <source>hiking</source>
        <translation>hiking</translation>
    </message>
    <message>
        <source>rowing</source>
        <translation>rowing</translation>
    </message>
    <message>
        <source>training</source>
        <translation>training</translation>
    </message>
    <message>
        <source>fitness equipment</source>
        <translation>fitness equipment</translation>
    </message>
    <message>
        <source>cross-country skiing</source>
        <translation>cross-country skiing</translation>
    </message>
    <message>
        <source>paddling</source>
        <translation>paddling</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <translation>%1 cannot be imported: %2</translation>
    </message>
    <message>
        <source>The archive holds no ride file.</source>
        <translation>The archive holds no ride file.</translation>
    </message>
    <message>
        <source>The file is not compressed with gzip, or it is damaged.</source>
        <translation>The file is not compressed with gzip, or it is damaged.</translation>
    </message>
    <message>
        <source>It unpacks to more than %1 MB and is refused as a possible decompression bomb.</source>
        <translation>It unpacks to more than %1 MB and is refused as a possible decompression bomb.</translation>
    </message>
    <message>
        <source>not a recording: no track point has a time (a route or a planned track)</source>
        <translation>not a recording: no track point has a time (a route or a planned track)</translation>
    </message>
    <message>
        <source>The COLLECTION has no calendar: its trips belong to several riders. Choose a rider to see the calendar.</source>
        <translation>The COLLECTION has no calendar: its trips belong to several riders. Choose a rider to see the calendar.</translation>
    </message>
    <message>
        <source>The calendar covers at most 999 days, but the trips of %1 span %2 days, from %3 to %4. Older seasons belong in a rider folder of their own beside %1 (for example %5), where the import of a whole history puts them; the rider panel attaches such a folder as a temporary rider.</source>
        <translation>The calendar covers at most 999 days, but the trips of %1 span %2 days, from %3 to %4. Older seasons belong in a rider folder of their own beside %1 (for example %5), where the import of a whole history puts them; the rider panel attaches such a folder as a temporary rider.</translation>
    </message>
    <message>
        <source>not a FIT file: header length %1 (12 or 14 expected)</source>
        <translation>not a FIT file: header length %1 (12 or 14 expected)</translation>
    </message>
    <message>
        <source>not a FIT file: no &quot;.FIT&quot; signature in the header</source>
        <translation>not a FIT file: no &quot;.FIT&quot; signature in the header</translation>
    </message>
    <message>
        <source>too short for its 14-byte FIT file header</source>
        <translation>too short for its 14-byte FIT file header</translation>
    </message>
    <message>
        <source>not a PWX file: it holds no &lt;workout&gt;</source>
        <translation>not a PWX file: it holds no &lt;workout&gt;</translation>
    </message>
    <message>
        <source>the file holds no samples</source>
        <translation>the file holds no samples</translation>
    </message>
    <message>
        <source>the file holds no trackpoints</source>
        <translation>the file holds no trackpoints</translation>
    </message>
    <message>
        <source>no trackpoint has a readable time</source>
        <translation>no trackpoint has a readable time</translation>
    </message>
    <message>
        <source>the file has no data blocks</source>
        <translation>the file has no data blocks</translation>
    </message>
    <message>
        <source>only %1 data lines: too short for a trip</source>
        <translation>only %1 data lines: too short for a trip</translation>
    </message>
    <message>
        <source>only %1 data records: too short for a trip</source>
        <translation>only %1 data records: too short for a trip</translation>
    </message>
    <message>
        <source>no importer for files of type &quot;%1&quot;</source>
        <translation>no importer for files of type &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>No file was found to import.</source>
        <translation>No file was found to import.</translation>
    </message>
    <message>
        <source>No folder of the rider or of its seasons has room for this trip.</source>
        <translation>No folder of the rider or of its seasons has room for this trip.</translation>
    </message>
    <message>
        <source>The file changed while it was imported.</source>
        <translation>The file changed while it was imported.</translation>
    </message>
    <message>
        <source>not a ride file (left out)</source>
        <translation>not a ride file (left out)</translation>
    </message>
</context>
<context>
    <name>vx::ImportAllTexts</name>
    <message>
        <source>%1: gespeichert als %2 in %3</source>
        <translation>%1: stored as %2 in %3</translation>
    </message>
    <message>
        <source>%1: würde gespeichert als %2 in %3</source>
        <translation>%1: would be stored as %2 in %3</translation>
    </message>
    <message>
        <source>%1: schon gespeichert als %2</source>
        <translation>%1: already stored as %2</translation>
    </message>
    <message>
        <source>%1: abgelehnt: %2</source>
        <translation>%1: refused: %2</translation>
    </message>
    <message>
        <source>%1: nicht mehr gelesen (abgebrochen)</source>
        <translation>%1: not read (cancelled)</translation>
    </message>
</context>
<context>
    <name>vx::ImportWindow</name>
    <message>
        <source>Rad Leistung</source>
        <translation>Bike power</translation>
    </message>
    <message>
        <source>Trainingsbereiche Leistung</source>
        <translation>training zones power</translation>
    </message>
    <message>
        <source>Rad Puls</source>
        <translation>Bike HR</translation>
    </message>
    <message>
        <source>Trainingsbereiche Puls (Rad)</source>
        <translation>training zones HR (bike)</translation>
    </message>
    <message>
        <source>Laufen</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Trainingsbereiche Puls (Laufen)</source>
        <translation>training zones HR (run)</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>BITTE WARTEN</source>
        <translation>PLEASE WAIT</translation>
    </message>
</context>
<context>
    <name>vx::PowerModelPresets</name>
    <message>
        <source>MT- BIKE</source>
        <translation>MT- BIKE</translation>
    </message>
    <message>
        <source>CROSSBIKE</source>
        <translation>CROSSBIKE</translation>
    </message>
    <message>
        <source>Rennrad Lenkerhaltung (oben)</source>
        <translation>Road bike, hands on the tops</translation>
    </message>
    <message>
        <source>Rennrad Lenkerhaltung (miite)</source>
        <translation>Road bike, hands on the hoods</translation>
    </message>
    <message>
        <source>Rennrad Lenkerhaltung (unten)</source>
        <translation>Road bike, hands on the drops</translation>
    </message>
    <message>
        <source>Triatlon-Rad</source>
        <translation>Triathlon bike</translation>
    </message>
    <message>
        <source>Rennrad SUPERMANN</source>
        <translation>Road bike SUPERMAN position</translation>
    </message>
    <message>
        <source>schmaler Rennreifen</source>
        <translation>narrow road tyre</translation>
    </message>
    <message>
        <source>mittelbreiter HD-Slick</source>
        <translation>medium-width HP slick</translation>
    </message>
    <message>
        <source>breiter HD-Slick</source>
        <translation>wide HP slick</translation>
    </message>
    <message>
        <source>breiter Tourenrefen(Profil)</source>
        <translation>wide touring tyre (tread)</translation>
    </message>
    <message>
        <source>Teldavorn-Gürtelreifen(breit)</source>
        <translation>Teldavorn belted tyre (wide)</translation>
    </message>
    <message>
        <source>Stollenreifen 1.75&quot;</source>
        <translation>knobbly tyre 1.75&quot;</translation>
    </message>
</context>
<context>
    <name>vx::ScanNotice</name>
    <message>
        <source>Nur die ersten %1 von %2 markierten Fahrten</source>
        <translation>Only the first %1 of %2 marked trips</translation>
    </message>
</context>
<context>
    <name>vx::SummaryTexts</name>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Strecke</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Höhendifferenz</source>
        <translation>Altitude difference</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Arbeit</source>
        <translation>Work</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>HR</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Gesamtstrecke</source>
        <translation>Total distance</translation>
    </message>
    <message>
        <source>Gewählte Strecke</source>
        <translation>Select distance</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Steigung</source>
        <translation>Gradient</translation>
    </message>
</context>
<context>
    <name>vx::TForm1</name>
    <message>
        <source>Fahrer</source>
        <translation>Rider</translation>
    </message>
    <message>
        <source>Fahrer wählen und Fahrerdaten einstellen</source>
        <translation>Select rider and set rider data</translation>
    </message>
    <message>
        <source>Tagebuch</source>
        <translation>Daybook</translation>
    </message>
    <message>
        <source>Tagebuch öffnen</source>
        <translation>Open daybook</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Fahrer- und Radeinstellungen</source>
        <translation>Rider and biker settings</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Read settings</translation>
    </message>
    <message>
        <source>Einstellungen laden</source>
        <translation>Download settings</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Send settings</translation>
    </message>
    <message>
        <source>Einstellungen senden</source>
        <translation>Upload settings</translation>
    </message>
    <message>
        <source>Kalender</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>kalendarische Darstellung der Trainigsdaten</source>
        <translation>Training data present in calender view</translation>
    </message>
    <message>
        <source>Fahrt laden</source>
        <translation>Download ride</translation>
    </message>
    <message>
        <source>Fahrt laden / mehr mit Rechtsklick</source>
        <translation>Download ride / more by right click</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Schnittstellentest</source>
        <translation>Interface test</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Benutzeranzeige</source>
        <translation>Userdisplay</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Alle Fahrten im Torkon löschen</source>
        <translation>Erase all trips in the Torkon</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Break</translation>
    </message>
    <message>
        <source>Farben</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Farben festlegen</source>
        <translation>Define colors</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation>Select language</translation>
    </message>
    <message>
        <source>Fahrer löschen</source>
        <translation>Delete Rider</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Mail-Einstellungen</source>
        <translation>Mail Settings</translation>
    </message>
    <message>
        <source>Diagramme</source>
        <translation>Charts</translation>
    </message>
    <message>
        <source>Diagrammeinstellungen ändern</source>
        <translation>Change charts settings</translation>
    </message>
    <message>
        <source>Kalendereinstellungen ändern</source>
        <translation>Change calender settings</translation>
    </message>
    <message>
        <source>DEO -&gt; Tagebuch</source>
        <translation>DEO -&gt; daybook</translation>
    </message>
    <message>
        <source>Deo ins Tagebuch einfügen</source>
        <translation>Insert Deo into diary</translation>
    </message>
    <message>
        <source>Vergleich</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Deo zum Vergleich speichern</source>
        <translation>Save Deo to compare</translation>
    </message>
    <message>
        <source>DEO + DEO</source>
        <translation>DEO + DEO</translation>
    </message>
    <message>
        <source>Zwei Fahrten zusammenfügen</source>
        <translation>Add two rides together</translation>
    </message>
    <message>
        <source>Tagebuch -&gt; CSV</source>
        <translation>Daybook -&gt; CSV</translation>
    </message>
    <message>
        <source>Ganzes Tagebuch als CSV-Datei exportieren</source>
        <translation>Export the whole diary as a CSV file</translation>
    </message>
    <message>
        <source>CSV -&gt; DEO</source>
        <translation>CSV -&gt; DEO</translation>
    </message>
    <message>
        <source>CSV-Datei in DEO-Datei umwandeln</source>
        <translation>Convert CSV-FILE tO DEO-FILE</translation>
    </message>
    <message>
        <source>DEO -&gt; CSV</source>
        <translation>DEO -&gt; CSV</translation>
    </message>
    <message>
        <source>DEO-Datei in CSV-Datei umwandeln</source>
        <translation>Convert DEO-FILE tO CSV-FILE</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit im Torkon stellen</source>
        <translation>Set date and time in the Torkon</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Neue Firmware zum Torkon senden</source>
        <translation>Send new firmware to the Torkon</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>COM-Geschwindigkeit ändern</source>
        <translation>Change the COM speed</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source> (keine Quelle gewählt)</source>
        <translation> (no source selected)</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Trainingsbereiche festlegen</source>
        <translation>Define training parts</translation>
    </message>
    <message>
        <source>Gewicht</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Wollen Sie den Fahrer wirklich löschen?</source>
        <translation>Do you want to delete the rider really?</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Schwellenleistung</source>
        <translation>Threshold power</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>K-Faktor</source>
        <translation>K-factor</translation>
    </message>
    <message>
        <source>Radumfang [mm]</source>
        <translation>Wheelsize [mm]</translation>
    </message>
    <message>
        <source>Gewichtseinheit</source>
        <translation>Weight unit</translation>
    </message>
    <message>
        <source>Speicherintervall</source>
        <translation>Data memory</translation>
    </message>
    <message>
        <source>Zeitanzeige</source>
        <translation>Display time</translation>
    </message>
    <message>
        <source>Datumsanzeige</source>
        <translation>Display date</translation>
    </message>
    <message>
        <source>Strecke</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Rad</source>
        <translation>Bike</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Dämpfung Leistung</source>
        <translation>Rate power</translation>
    </message>
    <message>
        <source>Dämpfung Puls</source>
        <translation>Rate HR</translation>
    </message>
    <message>
        <source>Leistungsanzeige</source>
        <translation>Display power</translation>
    </message>
    <message>
        <source>Übernehmen + speichern</source>
        <translation>Accept + save</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>BITTE WARTEN</source>
        <translation>PLEASE WAIT</translation>
    </message>
    <message>
        <source>Schwelle</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Zeitformat</source>
        <translation>Time format</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Date format</translation>
    </message>
    <message>
        <source>RÜCKSTELLUNG DER FARBEN</source>
        <translation>RESET THE COLOURS</translation>
    </message>
    <message>
        <source>ZEICHENFLÄCHE</source>
        <translation>DRAWING AREA</translation>
    </message>
    <message>
        <source>POWER</source>
        <translation>POWER</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>PULS</source>
        <translation>HEART RATE</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>SPEED</translation>
    </message>
    <message>
        <source>HÖHE</source>
        <translation>ALTITUDE</translation>
    </message>
    <message>
        <source>GANG</source>
        <translation>GEAR</translation>
    </message>
    <message>
        <source>TEMPERATUR</source>
        <translation>TEMPERATURE</translation>
    </message>
    <message>
        <source>GITTER</source>
        <translation>GRID</translation>
    </message>
    <message>
        <source>T / D - SKALA</source>
        <translation>T / D - SCALE</translation>
    </message>
    <message>
        <source>INTERVALL</source>
        <translation>INTERVAL</translation>
    </message>
    <message>
        <source>LÄUF./SCHWI.</source>
        <translation>RUN./SWIM.</translation>
    </message>
    <message>
        <source>STEIGUNG</source>
        <translation>GRADIENT</translation>
    </message>
    <message>
        <source>Fahrer:</source>
        <translation>Rider:</translation>
    </message>
    <message>
        <source>nur vorübergehend angelegt</source>
        <translation>laid out only temporarily</translation>
    </message>
    <message>
        <source>Es sind keine Fahrten für diesen Fahrer gespeichert!</source>
        <translation>There are no rides saved for this rider!</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>DEO-Dateien einfügen</source>
        <translation>Insert DEO files</translation>
    </message>
    <message>
        <source>%1 Fahrten eingefügt</source>
        <translation>%1 rides inserted</translation>
    </message>
    <message>
        <source>Die Fahrtenliste konnte nicht gespeichert werden:
%1</source>
        <translation>The trip list could not be saved:
%1</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Bitte einen Fahrer wählen</source>
        <translation>Please choose a rider</translation>
    </message>
    <message>
        <source>Kein Ordner gewählt</source>
        <translation>No folder chosen</translation>
    </message>
    <message>
        <source>Die Fahrtenliste konnte nicht gespeichert werden</source>
        <translation>The trip list could not be saved</translation>
    </message>
    <message>
        <source>Bitte nur Zahlen eingeben</source>
        <translation>Please enter numbers only</translation>
    </message>
    <message>
        <source>Die Zonen 1 bis 6 aufsteigend eingeben</source>
        <translation>Insert the zones 1 till 6 rising upwards</translation>
    </message>
    <message>
        <source>Zone A von bis eingeben</source>
        <translation>Input zone A from to till</translation>
    </message>
    <message>
        <source>Eine Zone entfällt, wenn das Feld leer ist</source>
        <translation>One zone drop if the zone is empty</translation>
    </message>
    <message>
        <source>Die Zonen können mit einem Rechtsklick geändert werden</source>
        <translation>The zones can be changed by a right click</translation>
    </message>
    <message>
        <source>Diese Quelle ist noch nicht verfügbar</source>
        <translation>This source is not available yet</translation>
    </message>
    <message>
        <source>Die Schwelle muss zwischen %1 und %2 liegen.</source>
        <translation>The threshold must lie between %1 and %2.</translation>
    </message>
    <message>
        <source>Bitte mindestens eine Zonengrenze eingeben.</source>
        <translation>Please enter at least one zone bound.</translation>
    </message>
    <message>
        <source>Willkommen! Zuerst unter „Fahrer“ mit „NEW“ einen Namen eingeben; dann holt „Fahrt laden“ die erste Fahrt (Rechtsklick wählt die Quelle), F5 zeigt die Hilfe.</source>
        <translation>Welcome! First enter a name under “Rider” with “NEW”; then “Download ride” fetches the first ride (a right click chooses the source), F5 shows the help.</translation>
    </message>
    <message>
        <source>Keine Quelle gewählt: mit einem Rechtsklick auf „Fahrt laden“ eine wählen</source>
        <translation>No source chosen: choose one with a right click on “Download ride”</translation>
    </message>
    <message>
        <source>%1: die Zonengrenze muss zwischen 0 und %2 liegen.</source>
        <translation>%1: the zone bound must lie between 0 and %2.</translation>
    </message>
    <message>
        <source>CSV-Datei in DEO-Datei umwandeln (Strichpunkt; Komma mit Rechtsklick)</source>
        <translation>Convert CSV file to DEO file (semicolon; comma by right click)</translation>
    </message>
    <message>
        <source>Kontrollrechnung</source>
        <translation>Control calculation</translation>
    </message>
    <message>
        <source>Geschwindigkeit und Leistung berechnen</source>
        <translation>Calculate speed and power</translation>
    </message>
    <message>
        <source>%1: bitte einen Wert von %2 bis %3 eingeben</source>
        <translation>%1: please enter a value from %2 to %3</translation>
    </message>
    <message>
        <source>DEO -&gt; Tabelle</source>
        <translation>DEO -&gt; plain CSV</translation>
    </message>
    <message>
        <source>DEO-Datei als einfache CSV-Datei für Tabellenkalkulationen (UTF-8, Dezimalpunkt, Kopfzeile mit Einheiten)</source>
        <translation>DEO file as a plain CSV file for spreadsheets (UTF-8, decimal point, header row with units)</translation>
    </message>
    <message>
        <source>Der Kalender lässt sich nicht öffnen (Grund unten)</source>
        <translation>The calendar cannot be opened (reason below)</translation>
    </message>
    <message>
        <source>Ordner/Archiv</source>
        <translation>Folder/archive</translation>
    </message>
    <message>
        <source>Ordner oder Archiv importieren: alle Fahrtdateien auf einmal</source>
        <translation>Import a folder or archive: all ride files at once</translation>
    </message>
</context>
<context>
    <name>vx::TForm16</name>
    <message>
        <source>Phasen</source>
        <translation>Phases</translation>
    </message>
    <message>
        <source>Puls über Leistung der Phasen</source>
        <translation>HR over power of the phases</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Puls über Leistung mit drei Regressionen</source>
        <translation>HR over power with three regressions</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>Drift</translation>
    </message>
    <message>
        <source>Verhältnis Puls / Leistung über die Zeit</source>
        <translation>Ratio HR / power over time</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Pulse</translation>
    </message>
    <message>
        <source>Puls Änderungen (Erholung)</source>
        <translation>heartrate changes (recovery)</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Höhe ein / aus</source>
        <translation>Altitude on / off</translation>
    </message>
    <message>
        <source>Maustaste Links Zoom+ Rechts Zoom-</source>
        <translation>Left mouse button zoom in / right zoom out</translation>
    </message>
    <message>
        <source>Versatz</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Glättung Power</source>
        <translation>Smoothing Power</translation>
    </message>
    <message>
        <source>Glättung Puls</source>
        <translation>Smoothing HR</translation>
    </message>
    <message>
        <source>Power   Puls</source>
        <translation>Power     HR</translation>
    </message>
    <message>
        <source>HR = keine Gerade (zu wenige oder gleiche Werte)</source>
        <translation>HR = no line (too few or equal values)</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Keine Leistung über 10 W</source>
        <translation>No power above 10 W</translation>
    </message>
    <message>
        <source>Keine Herzfrequenz aufgezeichnet</source>
        <translation>No heart rate recorded</translation>
    </message>
    <message>
        <source>HR / POWER: keine Gerade (zu wenige Phasen)</source>
        <translation>HR / POWER: no line (too few phases)</translation>
    </message>
</context>
<context>
    <name>vx::TForm200</name>
    <message>
        <source>Anzeige 1</source>
        <translation>Display 1</translation>
    </message>
    <message>
        <source>Anzeige 2</source>
        <translation>Display 2</translation>
    </message>
    <message>
        <source>Benutzeranzeige 1</source>
        <translation>UserDisplay 1</translation>
    </message>
    <message>
        <source>Benutzeranzeige 2</source>
        <translation>UserDisplay 2</translation>
    </message>
    <message>
        <source>6 + Uhr</source>
        <translation>6 + clock</translation>
    </message>
    <message>
        <source>6 + Strecke</source>
        <translation>6 + trip</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>zurück zur Standardanzeige</source>
        <translation>back to standard display</translation>
    </message>
    <message>
        <source>Torkon-Benutzeranzeige 1</source>
        <translation>torkon UserDisplay-1</translation>
    </message>
    <message>
        <source>Torkon-Benutzeranzeige 2</source>
        <translation>torkon UserDisplay-2</translation>
    </message>
    <message>
        <source>Torkon-Benutzeranzeige 5</source>
        <translation>torkon UserDisplay-5</translation>
    </message>
    <message>
        <source>Torkon-Benutzeranzeige 6</source>
        <translation>torkon UserDisplay-6</translation>
    </message>
    <message>
        <source>Torkon-Benutzeranzeige 8 mit Uhr</source>
        <translation>torkon UserDisplay-8 Clock</translation>
    </message>
    <message>
        <source>Torkon-Benutzeranzeige 8 mit Strecke</source>
        <translation>torkon UserDisplay-8 Trip</translation>
    </message>
    <message>
        <source>Benutzeranzeige zum Torkon senden</source>
        <translation>Transfer UserDisplay to torkon</translation>
    </message>
    <message>
        <source>Torkon suchen und erneut senden</source>
        <translation>Search torkon and send again</translation>
    </message>
    <message>
        <source>COM-Anschlüsse nach dem Torkon absuchen</source>
        <translation>Test COMs for torkon</translation>
    </message>
    <message>
        <source>Position ▶</source>
        <translation>Position ▶</translation>
    </message>
    <message>
        <source>NÄCHSTE POSITION</source>
        <translation>NEXT POS</translation>
    </message>
    <message>
        <source>Wert ▲ / ▼</source>
        <translation>Value ▲ / ▼</translation>
    </message>
    <message>
        <source>NÄCHSTER WERT (Rechtsklick: voriger Wert)</source>
        <translation>NEXT VALUE (right click: previous value)</translation>
    </message>
    <message>
        <source> Übertragung OK</source>
        <translation> Transfer OK</translation>
    </message>
    <message>
        <source>torkon schläft ???</source>
        <translation>torkon sleeping ???</translation>
    </message>
    <message>
        <source> Keine Antwort, die Anzeige ist nicht bestätigt</source>
        <translation> No answer, the display is not confirmed</translation>
    </message>
    <message>
        <source> Der Torkon hat die Anzeige abgelehnt</source>
        <translation> The torkon refused the display</translation>
    </message>
    <message>
        <source> Senden fehlgeschlagen</source>
        <translation> Sending failed</translation>
    </message>
    <message>
        <source>Diese Anzeige kann nicht gesendet werden</source>
        <translation>This display cannot be sent</translation>
    </message>
</context>
<context>
    <name>vx::TForm3</name>
    <message>
        <source>Datum / Zeit</source>
        <translation>Date / Time</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Strecke</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source> Leistung 1</source>
        <translation> Power 1</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>HR</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Geschw.</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source> D HÖHE</source>
        <translation> D ALT</translation>
    </message>
    <message>
        <source>Arbeit</source>
        <translation>Work</translation>
    </message>
    <message>
        <source> Leistung 2</source>
        <translation> Power 2</translation>
    </message>
    <message>
        <source>Kommentar2</source>
        <translation>Comment2</translation>
    </message>
    <message>
        <source>Gewicht</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Tagebuch</source>
        <translation>Daybook</translation>
    </message>
    <message>
        <source>kein Kommentar</source>
        <translation>no comment</translation>
    </message>
    <message>
        <source>Gesamtzeit</source>
        <translation>Total time</translation>
    </message>
    <message>
        <source>Alle Fahrten wählen</source>
        <translation>Select all trips</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Selective</translation>
    </message>
    <message>
        <source>Anfangsdatum anklicken</source>
        <translation>click start date</translation>
    </message>
    <message>
        <source>Enddatum anklicken</source>
        <translation>click end date</translation>
    </message>
    <message>
        <source>Sortieren auf- oder abwärts (rechte Maustaste)</source>
        <translation>Sorting up or down (right mouse button)</translation>
    </message>
    <message>
        <source>Wollen Sie die Fahrt wirklich löschen?</source>
        <translation>Do you want to delete the trip?</translation>
    </message>
    <message>
        <source>Es wurden keine 2 Fahrten markiert</source>
        <translation>Please select 2 trips</translation>
    </message>
    <message>
        <source>Speicherintervalle ungleich</source>
        <translation>Different recording rate</translation>
    </message>
    <message>
        <source>Puls Aufzeichnung fehlerhaft</source>
        <translation>Missing heartrate signal</translation>
    </message>
    <message>
        <source>Bitte eine oder mehrere Fahrten markieren</source>
        <translation>Please select one or more trips</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Graphic</translation>
    </message>
    <message>
        <source>Fahrt als Grafik zeigen</source>
        <translation>Display trip as graphic</translation>
    </message>
    <message>
        <source>Zahlen</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Fahrt numerisch zeigen</source>
        <translation>Display trip numerical</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Vergleich</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>2 Fahrten grafisch vergleichen</source>
        <translation>Compare 2 trips as graphic</translation>
    </message>
    <message>
        <source>P/RPM</source>
        <translation>P/RPM</translation>
    </message>
    <message>
        <source>Leistung/RPM Leistung/Geschwindigkeit analysieren</source>
        <translation>Analyze power/RPM power/speed</translation>
    </message>
    <message>
        <source>P/HF</source>
        <translation>P/HR</translation>
    </message>
    <message>
        <source>Analyse Leistung - Puls</source>
        <translation>Analyses of Power - HR </translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fahrt löschen</source>
        <translation>Delete trip</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Dateneingabe für Läufer/Schwimmer</source>
        <translation>Data input for runners/swimmers</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Sortieren A-Z</source>
        <translation>Sort A-Z</translation>
    </message>
    <message>
        <source>Sortieren Z-A</source>
        <translation>Sort Z-A</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Laufen</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Schwimmen</source>
        <translation>Swimming</translation>
    </message>
    <message>
        <source>Rad</source>
        <translation>Bike</translation>
    </message>
    <message>
        <source>Ski</source>
        <translation>Ski</translation>
    </message>
    <message>
        <source>Sonstiges</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>BITTE WARTEN</source>
        <translation>PLEASE WAIT</translation>
    </message>
    <message>
        <source>Bitte nur Zahlen eingeben</source>
        <translation>Please enter numbers only</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Statistik in Zahlen und Grafik für markierte Fahrten</source>
        <translation>Statistics in data and graphic for marked rides</translation>
    </message>
    <message>
        <source>P-Dauer</source>
        <translation>P-duration</translation>
    </message>
    <message>
        <source>Dauer der Leistung</source>
        <translation>Duration of power</translation>
    </message>
    <message>
        <source>P-Profil</source>
        <translation>P-profile</translation>
    </message>
    <message>
        <source>Leistungsprofil</source>
        <translation>Power Profile</translation>
    </message>
    <message>
        <source>Zonen</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>Statistik Trainingszonen</source>
        <translation>Statistic training zones</translation>
    </message>
    <message>
        <source>BLOCK 1 WÄHLEN</source>
        <translation>SELECT BLOCK 1</translation>
    </message>
    <message>
        <source>BLOCK 2 WÄHLEN</source>
        <translation>SELECT BLOCK 2</translation>
    </message>
    <message>
        <source>Bitte 2 Fahrten wählen</source>
        <translation>Please select 2 trips</translation>
    </message>
    <message>
        <source>Steigung</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Steigung mit Leistung, Puls, ... analysieren</source>
        <translation>Analyze gradient with power, pulse, ...</translation>
    </message>
    <message>
        <source>Nur für Radfahrten mit Leistung</source>
        <translation>Only for bike trips with power</translation>
    </message>
    <message>
        <source>Auswertung Fahrt / Diagramme mit Rechtsklick</source>
        <translation>Summary ride / charts with a right click</translation>
    </message>
    <message>
        <source>DEO + DEO</source>
        <translation>DEO + DEO</translation>
    </message>
    <message>
        <source>Zwei Fahrten zusammenfügen</source>
        <translation>Add two rides together</translation>
    </message>
    <message>
        <source>Sammlung</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>Deo zum Vergleich speichern</source>
        <translation>Save Deo to compare</translation>
    </message>
    <message>
        <source>Die Deo-Dateien wurden zusammengefügt</source>
        <translation>Deo-files have been merged</translation>
    </message>
    <message>
        <source>Die zweite Fahrt wurde aus dem Tagebuch gelöscht</source>
        <translation>The second trip was deleted from the diary</translation>
    </message>
    <message>
        <source>Die zusammengefügte Fahrt ist jetzt in der Tabelle zu sehen</source>
        <translation>You can see the summarized trip in the raw data now</translation>
    </message>
    <message>
        <source>Die Deo-Datei wurde im Vergleichsordner gespeichert</source>
        <translation>The Deo-file was saved in the folder of comparison</translation>
    </message>
    <message>
        <source>Zum Ansehen in diesen Ordner wechseln</source>
        <translation>To view change to this folder</translation>
    </message>
    <message>
        <source>%1 von %2 Fahrten kopiert</source>
        <translation>%1 of %2 trips copied</translation>
    </message>
    <message>
        <source>Diese Fahrten sind schon im Vergleichsordner</source>
        <translation>These trips are in the folder of comparison already</translation>
    </message>
    <message>
        <source>Statistik -&gt; CSV</source>
        <translation>Statistics -&gt; CSV</translation>
    </message>
    <message>
        <source>Statistik in Zahlen und Grafik für markierte Fahrten (Rechtsklick: CSV)</source>
        <translation>Statistics in data and graphic for marked rides (right click: CSV)</translation>
    </message>
    <message>
        <source>DEO -&gt; CSV</source>
        <translation>DEO -&gt; CSV</translation>
    </message>
    <message>
        <source>DEO-Datei in CSV-Datei umwandeln</source>
        <translation>Convert DEO-FILE tO CSV-FILE</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>DEO -&gt; WKO-CSV</source>
        <translation>DEO -&gt; WKO-CSV</translation>
    </message>
    <message>
        <source>Die Datei kann nicht geschrieben werden: %1</source>
        <translation>Cannot open output file: %1</translation>
    </message>
    <message>
        <source>Tagebuch als CSV-Datei gespeichert: %1</source>
        <translation>Diary saved as CSV file: %1</translation>
    </message>
    <message>
        <source>Deo-Datei wurde in eine CSV-Datei umgewandelt</source>
        <translation>Deo-File was converted to a CSV-File</translation>
    </message>
    <message>
        <source>CSV-Datei wurde im Fahrerordner gespeichert</source>
        <translation>CSV-File was saved in the driver folder</translation>
    </message>
    <message>
        <source>%1 Fahrten konnten nicht umgewandelt werden</source>
        <translation>%1 trips could not be converted</translation>
    </message>
    <message>
        <source>Markierte Fahrten werden gesendet</source>
        <translation>Marked trips will be send</translation>
    </message>
    <message>
        <source>DEO -&gt; Tabelle</source>
        <translation>DEO -&gt; plain CSV</translation>
    </message>
    <message numerus="yes">
        <source>%n Fahrten gefunden</source>
        <translation>
            <numerusform>%n ride found</numerusform>
            <numerusform>%n rides found</numerusform>
        </translation>
    </message>
    <message>
        <source>Hauptfenster</source>
        <translation>Main window</translation>
    </message>
    <message>
        <source>Tagebuch schließen, zurück zum Hauptfenster</source>
        <translation>Close the diary, back to the main window</translation>
    </message>
    <message>
        <source>POWER</source>
        <translation>POWER</translation>
    </message>
    <message>
        <source>PULS RAD</source>
        <translation>HR BIKE</translation>
    </message>
    <message>
        <source>PULS LAUFEN</source>
        <translation>HR RUN</translation>
    </message>
</context>
<context>
    <name>vx::TForm30</name>
    <message>
        <source>Strecke</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Skala (Zeit/Strecke)</source>
        <translation>Scale ( time/distance)</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Alles</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Ganze Fahrt zeigen</source>
        <translation>Show total trip</translation>
    </message>
    <message>
        <source>Seite zurück</source>
        <translation>Page down</translation>
    </message>
    <message>
        <source>Seite vor</source>
        <translation>Page up</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Linke Maustaste vergrößern / rechte verkleinern</source>
        <translation>Left mouse button zoom in / right zoom out</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Zoom wählbar</source>
        <translation>Zoom selectable</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Abschnitt</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Auswertung Abschnitt</source>
        <translation>Summary section</translation>
    </message>
    <message>
        <source>Sortiert</source>
        <translation>Sorted</translation>
    </message>
    <message>
        <source>Sortiert Leistung, RPM, Geschwindigkeit, Puls</source>
        <translation>Sorted power, RPM, speed, pulse</translation>
    </message>
    <message>
        <source>P/HF</source>
        <translation>P/HR</translation>
    </message>
    <message>
        <source>Leistung / Puls</source>
        <translation>Power / HR</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Gang</source>
        <translation>Gear</translation>
    </message>
    <message>
        <source>Geschwindigkeit/RPM (gewählter Gang)</source>
        <translation>Speed/RPM (selected gear)</translation>
    </message>
    <message>
        <source>Pausen</source>
        <translation>Stops</translation>
    </message>
    <message>
        <source>Pausen zeigen</source>
        <translation>Show stops</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Temperatur zeigen</source>
        <translation>Show temperature</translation>
    </message>
    <message>
        <source>Intervall</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Intervalle zeigen</source>
        <translation>Show interval </translation>
    </message>
    <message>
        <source>Zonen</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>Schwelle zeigen</source>
        <translation>Show  threshold</translation>
    </message>
    <message>
        <source>Drehm.</source>
        <translation>Torque</translation>
    </message>
    <message>
        <source>Drehmoment [Nm] / Rechtsklick % Leistung rechts</source>
        <translation>torque [Nm]/right click % Power right</translation>
    </message>
    <message>
        <source>Steigung</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Steigung zeigen (15 Datensätze)</source>
        <translation>Show gradient (15 data sets)</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>Lupe / mehr mit Rechtsklick</source>
        <translation>Loupe / more by right click</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Daten als Tabelle zeigen</source>
        <translation>Show data as table</translation>
    </message>
    <message>
        <source>Tagebuch</source>
        <translation>Daybook</translation>
    </message>
    <message>
        <source>Tagebuch, um eine Fahrt zu wählen</source>
        <translation>Diary to select trip</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Eine andere DEO-Datei laden</source>
        <translation>Load another DEO file</translation>
    </message>
    <message>
        <source>Kalender</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source> (noch nicht verfügbar)</source>
        <translation> (not available yet)</translation>
    </message>
    <message>
        <source>Leistung</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>HR</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Steigrate</source>
        <translation>gradient rate</translation>
    </message>
    <message>
        <source>Drehmoment [Nm]</source>
        <translation>Torque [Nm]</translation>
    </message>
    <message>
        <source>Zeigen / verbergen, Skalierung + Glättung</source>
        <translation>Show / hide, scaling + smoothing</translation>
    </message>
    <message>
        <source>sichtbar</source>
        <translation>visible</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>Linie 1</source>
        <translation>Line 1</translation>
    </message>
    <message>
        <source>Linie 2</source>
        <translation>Line 2</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Einstellungen als Standard übernehmen</source>
        <translation>Apply settings as default</translation>
    </message>
    <message>
        <source>Arbeit</source>
        <translation>Work</translation>
    </message>
    <message>
        <source>Steigung zeigen (30 Datensätze)</source>
        <translation>Show gradient (30 data sets)</translation>
    </message>
    <message>
        <source>Steigung zeigen (60 Datensätze)</source>
        <translation>Show gradient (60 data sets)</translation>
    </message>
    <message>
        <source>Kraft suchen</source>
        <translation>looking for force</translation>
    </message>
    <message>
        <source>Max. Zeit ohne RPM-Pause</source>
        <translation>Max t without RPM break</translation>
    </message>
    <message>
        <source>Start %1-Intervall</source>
        <translation>Start %1 interval</translation>
    </message>
    <message>
        <source>Kein %1-Intervall</source>
        <translation>No %1 interval</translation>
    </message>
    <message>
        <source>Keine weiteren %1-Intervalle</source>
        <translation>Not more %1 intervals</translation>
    </message>
    <message>
        <source>Auswertung Fahrt / Statistik im Tagebuch mit Rechtsklick</source>
        <translation>Summary ride / statistics in the diary by right click</translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Lupe mit Leistungsmodell</source>
        <translation>Loupe with power model</translation>
    </message>
    <message>
        <source>Clip 1</source>
        <translation>Clip 1</translation>
    </message>
    <message>
        <source>Abschnitt zum Vergleich speichern</source>
        <translation>Save section to compare</translation>
    </message>
    <message>
        <source>Clip 2</source>
        <translation>Clip 2</translation>
    </message>
    <message>
        <source>Vergleich</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Clip1 mit Clip2 vergleichen</source>
        <translation>Compare Clip1 with Clip2</translation>
    </message>
    <message>
        <source>Analyse Leistung - Puls</source>
        <translation>Analyses of Power - HR</translation>
    </message>
    <message>
        <source>Kontrolle</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Abschnitt zur Kontrollrechnung</source>
        <translation>Section to the control calculation</translation>
    </message>
    <message>
        <source> / Rechtsklick: berechnete Leistung</source>
        <translation> / right click: calculated power</translation>
    </message>
    <message>
        <source>Abschnitt als Intervall festlegen</source>
        <translation>Fix section to an interval</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>ZEIGEN</source>
        <translation>SHOW</translation>
    </message>
    <message>
        <source>ANFANG DER FAHRT ZEIGEN</source>
        <translation>SHOW TRIP START</translation>
    </message>
    <message>
        <source>TEIL DER FAHRT ZEIGEN</source>
        <translation>SHOW TRIP PART</translation>
    </message>
    <message>
        <source>ENDE DER FAHRT ZEIGEN</source>
        <translation>SHOW TRIP END</translation>
    </message>
    <message>
        <source>Ein Clip braucht mindestens 5 Datensätze.</source>
        <translation>A clip needs at least 5 records.</translation>
    </message>
    <message>
        <source>%1 kann nicht geöffnet werden.</source>
        <translation>%1 cannot be opened.</translation>
    </message>
    <message>
        <source>%1 ist beschädigt.</source>
        <translation>%1 is damaged.</translation>
    </message>
    <message>
        <source>%1 ist zu kurz: ein Clip für den Vergleich braucht mindestens %2 Datensätze.</source>
        <translation>%1 is too short: a clip for the comparison needs at least %2 records.</translation>
    </message>
    <message>
        <source>Fahrt laden</source>
        <translation>Load trip</translation>
    </message>
    <message>
        <source>DEO-Dateien (*.DEO *.deo)</source>
        <translation>DEO files (*.DEO *.deo)</translation>
    </message>
    <message>
        <source>Die Fahrt hat weniger als %1 Datensätze.</source>
        <translation>The trip has fewer than %1 records.</translation>
    </message>
    <message>
        <source>Die Zeitstempel der Fahrt ergeben keinen Messabstand.</source>
        <translation>The time stamps of the trip give no sample interval.</translation>
    </message>
    <message>
        <source>Die Datei ist keine lesbare Fahrt.</source>
        <translation>The file is not a readable trip.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Zahl von Metern; bitte eine Zahl eingeben.</source>
        <translation>&quot;%1&quot; is not a number of metres; please enter a number.</translation>
    </message>
</context>
<context>
    <name>vx::TForm31</name>
    <message>
        <source>Strecke</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Skala (Zeit/Strecke)</source>
        <translation>Scale ( time/distance)</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Alles</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Ganze Fahrt zeigen</source>
        <translation>Show total trip</translation>
    </message>
    <message>
        <source>Seite zurück</source>
        <translation>Page down</translation>
    </message>
    <message>
        <source>Seite vor</source>
        <translation>Page up</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Vergrößern ( - )</source>
        <translation>Zoom in ( - )</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Zoom wählbar</source>
        <translation>Zoom selectable</translation>
    </message>
    <message>
        <source>Parameter wechseln, rot-grün + blau-gelb</source>
        <translation>Change parameters, red-green+ blue-yellow</translation>
    </message>
    <message>
        <source>Rot-Grün</source>
        <translation>Red-green</translation>
    </message>
    <message>
        <source>Blau-Gelb</source>
        <translation>Blue-yellow</translation>
    </message>
    <message>
        <source>Leistung</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Leistung vergleichen</source>
        <translation>Compare Power</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>HR</translation>
    </message>
    <message>
        <source>Puls vergleichen</source>
        <translation>Compare HR</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>RPM vergleichen</source>
        <translation>Compare RPM</translation>
    </message>
    <message>
        <source>Geschw.</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Geschwindigkeit vergleichen</source>
        <translation>Compare speed</translation>
    </message>
    <message>
        <source>Gang</source>
        <translation>Gear</translation>
    </message>
    <message>
        <source>Gänge vergleichen</source>
        <translation>Compare gears</translation>
    </message>
    <message>
        <source>Steigrate</source>
        <translation>gradient rate</translation>
    </message>
    <message>
        <source>Steigrate vergleichen</source>
        <translation>Compare rate of climb</translation>
    </message>
    <message>
        <source>Drehm.</source>
        <translation>Torque</translation>
    </message>
    <message>
        <source>Drehmoment vergleichen</source>
        <translation>Compare torque</translation>
    </message>
    <message>
        <source>Pausen</source>
        <translation>Stops</translation>
    </message>
    <message>
        <source>Pausen zeigen</source>
        <translation>Show stops</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Temperatur zeigen</source>
        <translation>Show temperature</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Auswertung Fahrt</source>
        <translation>Summary ride</translation>
    </message>
    <message>
        <source>Abschnitt</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Auswertung Abschnitt</source>
        <translation>Summary section</translation>
    </message>
    <message>
        <source>Sortiert</source>
        <translation>Sorted</translation>
    </message>
    <message>
        <source>Sortiert Leistung, RPM, Geschwindigkeit, Puls</source>
        <translation>Sorted power, RPM, speed, pulse</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Drehmoment [Nm]</source>
        <translation>Torque [Nm]</translation>
    </message>
    <message>
        <source>Skalierung + Glättung / Rechtsklick: sortierte Anzeige oder Höhe</source>
        <translation>Scaling + smoothing / right click: sorted display or altitude</translation>
    </message>
    <message>
        <source>delta T2</source>
        <translation>delta T2</translation>
    </message>
    <message>
        <source>Speicherintervalle ungleich</source>
        <translation>Different recording rate</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation>Torque</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine ganze Zahl von Sekunden; die Verschiebung bleibt %2 s.</source>
        <translation>&quot;%1&quot; is not a whole number of seconds; the shift stays %2 s.</translation>
    </message>
</context>
<context>
    <name>vx::TForm33</name>
    <message>
        <source>Kalender</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>KW</source>
        <translation>CW</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Woche</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Montag</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Ansicht%1</source>
        <translation>Show%1</translation>
    </message>
    <message>
        <source>Diagramme</source>
        <translation>Charts</translation>
    </message>
    <message>
        <source>Diagramme zeigen</source>
        <translation>Show charts</translation>
    </message>
    <message>
        <source>Sportart</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Auswertung  Rad (Leistung)</source>
        <translation>Analysis  bike (power)</translation>
    </message>
    <message>
        <source>Auswertung  Rad (Puls)</source>
        <translation>Analysis  bike (heart rate)</translation>
    </message>
    <message>
        <source>Auswertung  Lauf (Puls)</source>
        <translation>Analysis  run (heart rate)</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Fahrzeit          Strecke</source>
        <translation>Ride Time         distance </translation>
    </message>
    <message>
        <source>TSS™              IF™</source>
        <translation>TSS™              IF™</translation>
    </message>
    <message>
        <source>RPM               Geschwindigkeit</source>
        <translation>RPM               speed</translation>
    </message>
    <message>
        <source>RPM               Puls</source>
        <translation>RPM               pulse</translation>
    </message>
    <message>
        <source>Höhenmeter        Temperatur</source>
        <translation>Altitude difference  temperature </translation>
    </message>
    <message>
        <source>Leistung ohne Null / mit Null</source>
        <translation>Power exc zero / inc zero</translation>
    </message>
    <message>
        <source>NP™[W]</source>
        <translation>NP™[W]</translation>
    </message>
    <message>
        <source>Leistung ohne Null [W]</source>
        <translation>Power exc zero [W]</translation>
    </message>
    <message>
        <source>Leistung mit Null [W]</source>
        <translation>Power inc zero [W]</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Pulse</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Arbeit</source>
        <translation>Work</translation>
    </message>
    <message>
        <source>Fahrzeit</source>
        <translation>Ride time</translation>
    </message>
    <message>
        <source>Strecke</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>TSS™</source>
        <translation>TSS™</translation>
    </message>
    <message>
        <source>IF™</source>
        <translation>IF™</translation>
    </message>
    <message>
        <source>Höhenmeter</source>
        <translation>Altitude difference </translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>NP™/Gewicht [W/kg]</source>
        <translation>NP™/Weight [W/kg]</translation>
    </message>
</context>
<context>
    <name>vx::TForm34</name>
    <message>
        <source>Gesamtzeit</source>
        <translation>Total time</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>LS 5 s - 20 min</source>
        <translation>PP 5 sec - 20 min</translation>
    </message>
    <message>
        <source>Leistung</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Leistung [W]</source>
        <translation>Power [W]</translation>
    </message>
    <message>
        <source>Pulsverteilung</source>
        <translation>Pulse division</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>HR</translation>
    </message>
    <message>
        <source>Geschwindigkeitsverteilung</source>
        <translation>Speed division</translation>
    </message>
    <message>
        <source>Geschw.</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Trittfrequenzverteilung</source>
        <translation>RPM division</translation>
    </message>
    <message>
        <source>Diagramm vergrößern / zurück</source>
        <translation>Enlarge chart / restore</translation>
    </message>
    <message>
        <source>Achsenmaximum, Eingabetaste übernimmt</source>
        <translation>Axis maximum, Enter applies</translation>
    </message>
    <message>
        <source>Diagramme</source>
        <translation>Charts</translation>
    </message>
    <message>
        <source>Strecke</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine positive Zahl; die Achse bleibt, wie sie war.</source>
        <translation>&quot;%1&quot; is not a positive number; the axis stays as it was.</translation>
    </message>
</context>
<context>
    <name>vx::TForm35</name>
    <message>
        <source>Strecke</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Leistung</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Höhenmeter</source>
        <translation>Ascent</translation>
    </message>
    <message>
        <source>Trittfrequenz</source>
        <translation>Cadence</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>HR</translation>
    </message>
    <message>
        <source>Arbeit</source>
        <translation>Work</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Diagramm vergrößern</source>
        <translation>Enlarge the chart</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Fitness</translation>
    </message>
    <message>
        <source>Fitness, Ermüdung und Form</source>
        <translation>Fitness, fatigue and form</translation>
    </message>
    <message>
        <source>Diagramm %1</source>
        <translation>Chart %1</translation>
    </message>
    <message>
        <source>absolut</source>
        <translation>absolute</translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation>percent</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fitness (CTL)</source>
        <translation>Fitness (CTL)</translation>
    </message>
    <message>
        <source>Ermüdung (ATL)</source>
        <translation>Fatigue (ATL)</translation>
    </message>
    <message>
        <source>Form (TSB)</source>
        <translation>Form (TSB)</translation>
    </message>
    <message>
        <source>Fitness, Ermüdung und Form von %1 bis %2</source>
        <translation>Fitness, fatigue and form from %1 to %2</translation>
    </message>
    <message>
        <source>Auswertung von %1 bis %2</source>
        <translation>Analyze of %1 to %2</translation>
    </message>
    <message>
        <source>Keine Fahrten mit TSS™</source>
        <translation>No trips with TSS™</translation>
    </message>
    <message>
        <source>%1   TSS™ %2   Fitness (CTL) %3   Ermüdung (ATL) %4   Form (TSB) %5</source>
        <translation>%1   TSS™ %2   Fitness (CTL) %3   Fatigue (ATL) %4   Form (TSB) %5</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine positive Zahl; die Achse bleibt, wie sie war.</source>
        <translation>&quot;%1&quot; is not a positive number; the axis stays as it was.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist weder eine positive Zahl von Minuten noch eine Geschwindigkeit mit S; die Achse bleibt, wie sie war.</source>
        <translation>&quot;%1&quot; is neither a positive number of minutes nor a speed with S; the axis stays as it was.</translation>
    </message>
</context>
<context>
    <name>vx::TForm4</name>
    <message>
        <source>Summen</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>Leistung</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Strecke</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Zonen</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>Rechte Maustaste: Leistungsspitzen</source>
        <translation>Right mouse button: power peaks</translation>
    </message>
    <message>
        <source>Auswertung von %1 bis %2</source>
        <translation>Analyze of %1 to %2</translation>
    </message>
    <message>
        <source>Anzahl Fahrten</source>
        <translation>Number of trips</translation>
    </message>
    <message>
        <source>Anzahl Einheiten</source>
        <translation>Number of sessions</translation>
    </message>
    <message>
        <source>Leistung [W/kg]</source>
        <translation>Power [W/kg]</translation>
    </message>
    <message>
        <source>Leistung [W]</source>
        <translation>Power [W]</translation>
    </message>
    <message>
        <source>Leistung </source>
        <translation>Power </translation>
    </message>
    <message>
        <source>Leistung 1 (ohne 0 W)</source>
        <translation>Power 1 (exc 0 W)</translation>
    </message>
    <message>
        <source>Leistung 2 (mit 0 W)</source>
        <translation>Power 2 (inc 0 W)</translation>
    </message>
    <message>
        <source>Leistung [W],   Puls [1/min],   TSS™</source>
        <translation>Power [W],   HR [1/min],   TSS™</translation>
    </message>
    <message>
        <source>Kumulierte Höhe</source>
        <translation>Cumulated altitude</translation>
    </message>
    <message>
        <source>Anteil Trainingszonen</source>
        <translation>training zones portion</translation>
    </message>
    <message>
        <source>Leistungsspitze [Watt/kg]</source>
        <translation>Power Peak [Watt/kg]</translation>
    </message>
    <message>
        <source>Leistungsspitze [Watt]</source>
        <translation>Power Peak [Watt]</translation>
    </message>
    <message>
        <source>Trainingszonen Leistung</source>
        <translation>training zones power</translation>
    </message>
    <message>
        <source>Trainingszonen Puls (Rad)</source>
        <translation>training zones HR (bike)</translation>
    </message>
    <message>
        <source>Trainingszonen Puls (Lauf)</source>
        <translation>training zones HR (run)</translation>
    </message>
    <message>
        <source>Anteil in %</source>
        <translation>Portion in %</translation>
    </message>
    <message>
        <source>Alle Zeiten</source>
        <translation>All time</translation>
    </message>
    <message>
        <source>Langzeit</source>
        <translation>Long term</translation>
    </message>
    <message>
        <source>In dieser Version nicht verfügbar</source>
        <translation>Not available in this version</translation>
    </message>
    <message>
        <source>Zeit über jedem Wert von Leistung, Puls, Geschwindigkeit, RPM</source>
        <translation>Time at or above each value of power, pulse, speed, RPM</translation>
    </message>
    <message>
        <source>Langzeitdiagramme der markierten Fahrten</source>
        <translation>Long-term charts of the marked trips</translation>
    </message>
    <message>
        <source>Leistung (mit/ohne 0 W)</source>
        <translation>Power (INC 0 W/ EXC 0 W)</translation>
    </message>
</context>
<context>
    <name>vx::TForm40</name>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>HR</source>
        <translation>HR</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Break</translation>
    </message>
    <message>
        <source>Zelle</source>
        <translation>Cell</translation>
    </message>
    <message>
        <source>Einzelne Zelle ändern</source>
        <translation>Change single cell</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Datenbereich ändern</source>
        <translation>Change data area</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Maximum wählen</source>
        <translation>Select maximum</translation>
    </message>
    <message>
        <source>Set INT %1 </source>
        <translation>Set INT %1 </translation>
    </message>
    <message>
        <source>Intervall setzen</source>
        <translation>Set intervall</translation>
    </message>
    <message>
        <source>Gewicht/Schwelle</source>
        <translation>Weight/threshold</translation>
    </message>
    <message>
        <source>Trainingszonen und Gewicht der Fahrt ändern</source>
        <translation>Change training zones + weight for trip</translation>
    </message>
    <message>
        <source>Puls korrigieren</source>
        <translation>Correct HR</translation>
    </message>
    <message>
        <source>Automatische Pulskorrektur (rechte Maustaste: zu den Fehlern)</source>
        <translation>Auto correction HR (right mouse button for errors)</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Ende des Bereichs wählen</source>
        <translation>Select end of area</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Gewicht [lbs]</source>
        <translation>Weight [lbs]</translation>
    </message>
    <message>
        <source>Gewicht [kg]</source>
        <translation>Weight [kg]</translation>
    </message>
    <message>
        <source>Wert der Schwellenleistung</source>
        <translation>Value of treshold power</translation>
    </message>
    <message>
        <source>Wert der Schwellen-Herzfrequenz</source>
        <translation>Value of treshold heart rate</translation>
    </message>
    <message>
        <source>Ende des Intervalls wählen</source>
        <translation>Select end of interval</translation>
    </message>
    <message>
        <source>Änderungen nicht gespeichert: „Speichern“ behält sie, ein zweites Escape verwirft sie</source>
        <translation>Changes not saved: “Save” keeps them, a second Escape discards them</translation>
    </message>
</context>
<context>
    <name>vx::TForm400</name>
    <message>
        <source>Grundlagen der Leistungsberechnung</source>
        <translation>Basics for Power-Calculation</translation>
    </message>
    <message>
        <source>Fahrer [kg]</source>
        <translation>Rider [kg]</translation>
    </message>
    <message>
        <source>Rad mit Laufrädern [kg]</source>
        <translation>Bike (inc Weels) [kg]</translation>
    </message>
    <message>
        <source>Gepäck, Kleidung [kg]</source>
        <translation>Bypack,clothes [kg]</translation>
    </message>
    <message>
        <source>Vorderrad [kg]</source>
        <translation>Front weel [kg]</translation>
    </message>
    <message>
        <source>Hinterrad [kg]</source>
        <translation>Rear weel [kg]</translation>
    </message>
    <message>
        <source>Mittelungsbasis [s]</source>
        <translation>Average base [sec]</translation>
    </message>
    <message>
        <source>cwA Fahrer [m²]</source>
        <translation>cwA rider [m²]</translation>
    </message>
    <message>
        <source>cwA Rad [m²]</source>
        <translation>cwA bike [m²]</translation>
    </message>
    <message>
        <source>Rollreibungsbeiwert</source>
        <translation>Friction coefficient</translation>
    </message>
    <message>
        <source>Wirkungsgrad</source>
        <translation>Effectiveness</translation>
    </message>
    <message>
        <source>Wind [m/s]</source>
        <translation>Wind [m/s]</translation>
    </message>
    <message>
        <source>ÜBERNEHMEN</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>VERWERFEN</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Ungültiger Wert: %1</source>
        <translation>Invalid value: %1</translation>
    </message>
    <message>
        <source>Die Mittelungsbasis muss zwischen 1 und %1 liegen</source>
        <translation>The average base must lie between 1 and %1</translation>
    </message>
    <message>
        <source>Die Fahrt ist zu kurz für diese Mittelungsbasis</source>
        <translation>The ride is too short for this average base</translation>
    </message>
    <message>
        <source>DATEN zur LEISTUNGSBERECHNUNG</source>
        <translation>DATA FOR THE POWER CALCULATION</translation>
    </message>
</context>
<context>
    <name>vx::TForm5</name>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>Auswertung von %1 bis %2</source>
        <translation>Analyze of %1 to %2</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Leistung [W]</source>
        <translation>Power [W]</translation>
    </message>
    <message>
        <source>Intervall maximaler Leistung</source>
        <translation>Interval of max power</translation>
    </message>
    <message>
        <source>Mittel maximaler Leistung</source>
        <translation>Average of max power</translation>
    </message>
</context>
<context>
    <name>vx::TForm50</name>
    <message>
        <source>Die Datei ist zu groß für eine Firmware</source>
        <translation>The file is too large for firmware</translation>
    </message>
    <message>
        <source>keine S-Record-Zeile</source>
        <translation>not an S-record</translation>
    </message>
    <message>
        <source>S1- und S3-Records passen nicht zum Torkon (er braucht S2)</source>
        <translation>S1 and S3 records are not for the torkon (it needs S2)</translation>
    </message>
    <message>
        <source>ein Zeichen, das keine Hex-Ziffer in Großschrift ist</source>
        <translation>a character that is not an upper-case hex digit</translation>
    </message>
    <message>
        <source>die Länge der Zeile passt nicht zu ihrer Byte-Zahl</source>
        <translation>the line&apos;s length does not match its count</translation>
    </message>
    <message>
        <source>die Byte-Zahl ist für einen S2-Record zu klein</source>
        <translation>the count is too small for an S2 record</translation>
    </message>
    <message>
        <source>falsche Prüfsumme</source>
        <translation>bad checksum</translation>
    </message>
    <message>
        <source>der Record reicht über 24-Bit-Adressen hinaus</source>
        <translation>the record runs past 24-bit addresses</translation>
    </message>
    <message>
        <source>der Record überlappt den vorigen oder liegt vor ihm</source>
        <translation>the record overlaps or precedes the one before</translation>
    </message>
    <message>
        <source>Die Datei enthält keine S2-Daten</source>
        <translation>The file holds no S2 data</translation>
    </message>
    <message>
        <source>eine ungerade Adresse, die den vorigen Record nicht fortsetzt</source>
        <translation>an odd address that does not continue the record before</translation>
    </message>
    <message>
        <source>der Record ist zu lang zum Ausrichten</source>
        <translation>the record is too long to be aligned</translation>
    </message>
    <message>
        <source>Torkon-Update</source>
        <translation>Torkon update</translation>
    </message>
    <message>
        <source>Update starten</source>
        <translation>Start update</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Update abgeschlossen</source>
        <translation>Update completed</translation>
    </message>
    <message>
        <source>Verbindung zum Torkon</source>
        <translation>Connecting torkon</translation>
    </message>
    <message>
        <source>Der Torkon darf nicht schlafen</source>
        <translation>torkon should not sleep</translation>
    </message>
    <message>
        <source>[ Update starten ] drücken</source>
        <translation>Press  [ Start update ] </translation>
    </message>
    <message>
        <source>Bitte warten</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>Update kann nicht gestartet werden</source>
        <translation>Update can not be started</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>Datei umgewandelt</source>
        <translation>File transformation</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>RS232 vorbereiten</source>
        <translation>INIT RS232</translation>
    </message>
    <message>
        <source>Länge der Datei</source>
        <translation>Length of file</translation>
    </message>
    <message>
        <source>MC16 an den Torkon senden</source>
        <translation>Send MC16 to torkon</translation>
    </message>
    <message>
        <source>(O)K vom Torkon</source>
        <translation>(O)K by torkon</translation>
    </message>
    <message>
        <source>Warten auf (B)</source>
        <translation>Waiting for (B)</translation>
    </message>
    <message>
        <source>Update wird in den Flash-Speicher geschrieben</source>
        <translation>Save update in flash memory</translation>
    </message>
    <message>
        <source>Benutzerdatei</source>
        <translation>Userfile</translation>
    </message>
    <message>
        <source>Update wird gespeichert</source>
        <translation>Store update into flash</translation>
    </message>
    <message>
        <source>Update-Zeit</source>
        <translation>Update time</translation>
    </message>
    <message>
        <source>Fehler beim Löschen des Flash-Speichers</source>
        <translation>Errors while deleting flash memory</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben des Flash-Speichers</source>
        <translation>Errors while writing flash</translation>
    </message>
    <message>
        <source>Der Torkon antwortet nicht</source>
        <translation>torkon does not answer</translation>
    </message>
    <message>
        <source>Bitte Torkon zurücksetzen</source>
        <translation>Please reset torkon</translation>
    </message>
    <message>
        <source>und Update neu starten</source>
        <translation>and restart update</translation>
    </message>
</context>
<context>
    <name>vx::TForm51</name>
    <message>
        <source>Verteilung</source>
        <translation>Distribution</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Scatter</translation>
    </message>
    <message>
        <source>Leistung</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Pulse</translation>
    </message>
    <message>
        <source>Geschw.</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Linke Maustaste: vergrößern, rechte: verkleinern (mit Umschalt: 2 km bzw. ganze Fahrt)</source>
        <translation>Left mouse button: zoom in, right: zoom out (with Shift: 2 km or the whole trip)</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>Auswertung von %1 bis %2</source>
        <translation>Analyze of %1 to %2</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Verteilung der Steigungen</source>
        <translation>Distribution of the gradients</translation>
    </message>
    <message>
        <source>Steigung</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Strecke</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Sortiert von plus nach minus</source>
        <translation>Sorted from plus to minus</translation>
    </message>
    <message>
        <source>Sortiert von minus nach plus</source>
        <translation>Sorted from minus to plus</translation>
    </message>
    <message>
        <source>Zeitlich geordnet</source>
        <translation>Ordered by time</translation>
    </message>
    <message>
        <source>Steigungsprofil</source>
        <translation>Gradient profile</translation>
    </message>
    <message>
        <source>Gelände</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>Aktuelle Steigung</source>
        <translation>Current gradient</translation>
    </message>
    <message>
        <source>Verteilung Steigung/Leistung</source>
        <translation>Distribution of gradient/power</translation>
    </message>
    <message>
        <source>Leistung [W]</source>
        <translation>Power [W]</translation>
    </message>
    <message>
        <source>Verteilung Steigung/Puls</source>
        <translation>Distribution of gradient/pulse</translation>
    </message>
    <message>
        <source>Verteilung Steigung/Geschwindigkeit</source>
        <translation>Distribution of gradient/speed</translation>
    </message>
    <message>
        <source>Verteilung Steigung/RPM</source>
        <translation>Distribution of gradient/RPM</translation>
    </message>
    <message>
        <source>Trittfrequenz: hell = %1</source>
        <translation>Cadence: bright = %1</translation>
    </message>
    <message>
        <source>Anteil</source>
        <translation>Share</translation>
    </message>
</context>
<context>
    <name>vx::TForm52</name>
    <message>
        <source>Leistung/RPM/Geschw.</source>
        <translation>Power/RPM/Speed</translation>
    </message>
    <message>
        <source>Leistung/RPM/Geschwindigkeit</source>
        <translation>Power/RPM/Speed</translation>
    </message>
    <message>
        <source>Drehmoment/RPM</source>
        <translation>Torque/RPM</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Leistung / RPM / Geschwindigkeit</source>
        <translation>Power / RPM / Speed</translation>
    </message>
    <message>
        <source>Leistung / RPM</source>
        <translation>Power / RPM</translation>
    </message>
    <message>
        <source>Leistung / </source>
        <translation>Power / </translation>
    </message>
    <message>
        <source>Leistung [W]</source>
        <translation>Power [W]</translation>
    </message>
    <message>
        <source>Drehmoment / RPM</source>
        <translation>Torque / RPM</translation>
    </message>
    <message>
        <source>Drehmoment / RPM   </source>
        <translation>Torque / RPM   </translation>
    </message>
    <message>
        <source>Drehmoment [Nm]</source>
        <translation>Torque [Nm]</translation>
    </message>
</context>
<context>
    <name>vx::TForm530</name>
    <message>
        <source>Torkon aufwecken</source>
        <translation>Wake up torkon</translation>
    </message>
    <message>
        <source>und Schnittstellentest wiederholen</source>
        <translation>and repeat interface test</translation>
    </message>
    <message>
        <source>Verbindung zum Torkon wird geprüft</source>
        <translation>Testing connection to torkon</translation>
    </message>
    <message>
        <source>Schnittstelle nicht erreichbar</source>
        <translation>Interface is not accessible</translation>
    </message>
    <message>
        <source>Verbindung OK</source>
        <translation>Connection OK</translation>
    </message>
    <message>
        <source>Übertragung abgeschlossen</source>
        <translation>Transfer complete</translation>
    </message>
    <message>
        <source>Speicher gelöscht</source>
        <translation>Memory cleared</translation>
    </message>
    <message>
        <source>Bitte warten</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>COM-Geschwindigkeit zu hoch, bitte wiederholen</source>
        <translation>COM speed to high, retry</translation>
    </message>
    <message>
        <source>Torkon muss aktiv sein</source>
        <translation>torkon must be active</translation>
    </message>
    <message>
        <source>Löschen abgebrochen</source>
        <translation>Clear device canceled</translation>
    </message>
    <message>
        <source>Neuer Versuch</source>
        <translation>New attempt</translation>
    </message>
    <message>
        <source>Keine Fahrten im Speicher</source>
        <translation>No riders at memory</translation>
    </message>
    <message>
        <source>Torkon mit alter Firmware, bitte aktualisieren</source>
        <translation>torkon with old firmware please update</translation>
    </message>
    <message>
        <source>Nur kurze Fahrten</source>
        <translation>Only short trips</translation>
    </message>
    <message>
        <source>Mehrere Fahrten laden</source>
        <translation>Activating download repeatedly</translation>
    </message>
    <message>
        <source>Bitte Fahrt wählen (Pfeil anklicken)</source>
        <translation>Please select trip (click on arrow)</translation>
    </message>
    <message>
        <source>JA    LÖSCHEN</source>
        <translation>YES    DELETE</translation>
    </message>
    <message>
        <source>NEIN</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Torkon suchen</source>
        <translation>Search torkon</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Keine Daten vom Torkon, neuer Versuch langsamer</source>
        <translation>No data from the torkon, retrying at a lower speed</translation>
    </message>
    <message>
        <source>Der Torkon hat für diese Fahrt keine Daten gesendet</source>
        <translation>The torkon sent no data for this trip</translation>
    </message>
    <message>
        <source>Der Torkon sendet immer wieder fehlerhafte Daten</source>
        <translation>The torkon keeps sending damaged data</translation>
    </message>
    <message>
        <source>Der Torkon antwortet nicht auf die Anfrage</source>
        <translation>The torkon does not answer the request</translation>
    </message>
    <message>
        <source>Leistung berechnen</source>
        <translation>Calculate power</translation>
    </message>
    <message>
        <source>Ohne Leistung speichern</source>
        <translation>Store without power</translation>
    </message>
    <message>
        <source>Nicht speichern</source>
        <translation>Do not store</translation>
    </message>
    <message>
        <source>Ausgewählte laden</source>
        <translation>Load selected</translation>
    </message>
    <message>
        <source>Die Fahrt war zu lang und wurde gekürzt</source>
        <translation>The trip was too long and has been cut</translation>
    </message>
    <message>
        <source>Der Torkon sendet nicht mehr</source>
        <translation>The torkon stopped sending</translation>
    </message>
    <message>
        <source>Fahrt %1 nicht gespeichert: %2</source>
        <translation>Trip %1 not stored: %2</translation>
    </message>
    <message>
        <source>Alle Fahrten im Torkon löschen?</source>
        <translation>Delete all trips in the Torkon?</translation>
    </message>
    <message>
        <source>Die Schnittstelle wird von einem anderen Programm benutzt</source>
        <translation>The port is in use by another program</translation>
    </message>
</context>
<context>
    <name>vx::TForm56</name>
    <message>
        <source>Messen</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>Fahrten</source>
        <translation>Trips</translation>
    </message>
    <message>
        <source>Gesamtzeit</source>
        <translation>Total time</translation>
    </message>
    <message>
        <source>Auswertung von %1 bis %2</source>
        <translation>Analyze of %1 to %2</translation>
    </message>
    <message>
        <source>Trainingszonen Leistung</source>
        <translation>training zones power</translation>
    </message>
    <message>
        <source>Trainingszonen Puls (Rad)</source>
        <translation>training zones HR (bike)</translation>
    </message>
    <message>
        <source>Trainingszonen Puls (Lauf)</source>
        <translation>training zones HR (run)</translation>
    </message>
</context>
<context>
    <name>vx::TForm560</name>
    <message>
        <source>Radumfang mm= %1</source>
        <translation>Wheel circumference mm= %1</translation>
    </message>
    <message>
        <source>Aufzeichnung %1 / %2</source>
        <translation>Recording %1 / %2</translation>
    </message>
</context>
<context>
    <name>vx::TForm570</name>
    <message>
        <source>Höhenkorrektur</source>
        <translation>alt correction</translation>
    </message>
    <message>
        <source>Ohne Pausen</source>
        <translation>No stops</translation>
    </message>
    <message>
        <source>Die Datei ist abgeschnitten: übernommen wurde die Fahrt bis zur Schnittstelle.</source>
        <translation>The file is truncated: the ride up to the cut was imported.</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt: übernommen wurde, was vor der beschädigten Stelle lag.</source>
        <translation>The file is damaged: what came before the damaged part was imported.</translation>
    </message>
    <message>
        <source>Die Prüfsumme der Datei fehlt oder stimmt nicht: die Daten wurden trotzdem übernommen.</source>
        <translation>The file&apos;s checksum is missing or wrong: the data were imported all the same.</translation>
    </message>
    <message>
        <source>Mehrsportdatei: übernommen wurde nur der Radabschnitt.</source>
        <translation>Multisport file: only the cycling leg was imported.</translation>
    </message>
    <message>
        <source>Mehrsportdatei: übernommen wurde nur der Laufabschnitt.</source>
        <translation>Multisport file: only the running leg was imported.</translation>
    </message>
    <message>
        <source>Die Datei zeichnet einen Lauf auf.</source>
        <translation>The file records a run.</translation>
    </message>
</context>
<context>
    <name>vx::TForm590</name>
    <message>
        <source>Ordner wählen</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>Archive oder Fahrtdateien wählen</source>
        <translation>Choose archives or ride files</translation>
    </message>
    <message>
        <source>Fahrtdateien und Archive</source>
        <translation>Ride files and archives</translation>
    </message>
    <message>
        <source>Ordner oder Archiv importieren</source>
        <translation>Import a folder or archive</translation>
    </message>
    <message>
        <source>Fahrer:</source>
        <translation>Rider:</translation>
    </message>
    <message>
        <source>Ordner, Archive und Fahrtdateien:</source>
        <translation>Folders, archives and ride files:</translation>
    </message>
    <message>
        <source>Pfad eintippen und Enter drücken</source>
        <translation>Type a path and press Enter</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Ordner wählen …</source>
        <translation>Choose folder …</translation>
    </message>
    <message>
        <source>Archive/Dateien wählen …</source>
        <translation>Choose archives/files …</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Nur prüfen (Probelauf, nichts speichern)</source>
        <translation>Check only (dry run, store nothing)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Alle Fahrten der gewählten Ordner und Archive importieren</source>
        <translation>Import every ride of the chosen folders and archives</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nach der laufenden Fahrt aufhören; was gespeichert ist, bleibt in der Liste</source>
        <translation>Stop after the ride at hand; what is stored stays in the list</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nicht gefunden: %1</source>
        <translation>Not found: %1</translation>
    </message>
    <message>
        <source>Neu: %1</source>
        <translation>New: %1</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Stored: %1</translation>
    </message>
    <message>
        <source>Doppelt: %1</source>
        <translation>Duplicates: %1</translation>
    </message>
    <message>
        <source>Abgelehnt: %1</source>
        <translation>Refused: %1</translation>
    </message>
    <message>
        <source>Zuerst einen Ordner, ein Archiv oder eine Datei wählen.</source>
        <translation>First choose a folder, an archive or a file.</translation>
    </message>
    <message>
        <source>Ordner und Archive werden durchsucht …</source>
        <translation>Searching the folders and archives …</translation>
    </message>
    <message>
        <source>Restzeit: %1</source>
        <translation>Time left: %1</translation>
    </message>
    <message>
        <source>Wird abgebrochen …</source>
        <translation>Cancelling …</translation>
    </message>
    <message>
        <source>Liest %1 von %2: %3</source>
        <translation>Reading %1 of %2: %3</translation>
    </message>
    <message>
        <source>Abgebrochen: die bis dahin gespeicherten Fahrten sind in der Liste.</source>
        <translation>Cancelled: the rides stored until then are in the list.</translation>
    </message>
    <message>
        <source>Nichts importiert.</source>
        <translation>Nothing imported.</translation>
    </message>
    <message>
        <source>Fertig.</source>
        <translation>Done.</translation>
    </message>
    <message>
        <source>Bericht gespeichert: %1</source>
        <translation>Report saved: %1</translation>
    </message>
    <message>
        <source>Probelauf: nichts gespeichert.</source>
        <translation>Dry run: nothing stored.</translation>
    </message>
    <message>
        <source>Speichert: %1</source>
        <translation>Storing: %1</translation>
    </message>
</context>
<context>
    <name>vx::TForm7</name>
    <message>
        <source>DATUM    ZEIT</source>
        <translation>Date / Time</translation>
    </message>
    <message>
        <source>DATUM</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>ZEIT</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>ÜBERNEHMEN</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>VERWERFEN</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Eine Fahrt mit diesem Datum und dieser Uhrzeit ist schon gespeichert.</source>
        <translation>A trip with this date and time is stored already.</translation>
    </message>
</context>
<context>
    <name>vx::TForm70</name>
    <message>
        <source>KONTROLLRECHNUNG</source>
        <translation>CONTROL CALCULATION</translation>
    </message>
    <message>
        <source>FAHRER      GRÖSSE [m]</source>
        <translation>RIDER      HEIGHT [m]</translation>
    </message>
    <message>
        <source>FAHRER      GEWICHT  [kg]</source>
        <translation>RIDER      WEIGHT  [kg]</translation>
    </message>
    <message>
        <source>RAD             GEWICHT  [kg]</source>
        <translation>BIKE          WEIGHT  [kg]</translation>
    </message>
    <message>
        <source>RUCKSACK  GEWICHT [kg]</source>
        <translation>BACKPACK  WEIGHT [kg]</translation>
    </message>
    <message>
        <source>Fahrbahnsteigung [%]   (Gefälle negativ)</source>
        <translation>Road gradient [%]   (downhill negative)</translation>
    </message>
    <message>
        <source>Luftemperatur  [Grad C]</source>
        <translation>Air temperature  [deg C]</translation>
    </message>
    <message>
        <source>Höhe über NN [m]</source>
        <translation>Altitude above sea level [m]</translation>
    </message>
    <message>
        <source>Windgeschwindigkeit [km/h]</source>
        <translation>Wind speed [km/h]</translation>
    </message>
    <message>
        <source>Trittfrequenz [RPM]</source>
        <translation>Cadence [RPM]</translation>
    </message>
    <message>
        <source>POWER   [Watt]</source>
        <translation>POWER   [Watt]</translation>
    </message>
    <message>
        <source>SPEED   [km/h]</source>
        <translation>SPEED   [km/h]</translation>
    </message>
    <message>
        <source>--------&gt; SPEED   [km/h]</source>
        <translation>--------&gt; SPEED   [km/h]</translation>
    </message>
    <message>
        <source>--------&gt; POWER  [Watt]</source>
        <translation>--------&gt; POWER  [Watt]</translation>
    </message>
    <message>
        <source>BERECHNE</source>
        <translation>CALCULATE</translation>
    </message>
    <message>
        <source>Schreibschutz entfernen</source>
        <translation>Remove the write protection</translation>
    </message>
    <message>
        <source>KEINE RESULTATE FÜR DIESE EINGABEN</source>
        <translation>NO RESULTS FOR THESE INPUTS</translation>
    </message>
    <message>
        <source>RPM= 0 -&gt; SPEED= %1 mit %2 W gebremst, ungebr.SPEED= %3</source>
        <translation>RPM= 0 -&gt; SPEED= %1 braked with %2 W, unbraked SPEED= %3</translation>
    </message>
    <message>
        <source>Bitte eine Zahl eingeben</source>
        <translation>Please enter a number</translation>
    </message>
</context>
<context>
    <name>vx::TForm8</name>
    <message>
        <source>Leistung</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Pulse</translation>
    </message>
    <message>
        <source>Geschw.</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Achse in Prozent der Fahrt</source>
        <translation>Axis in percent of the trip</translation>
    </message>
    <message>
        <source>Achse in Stunden und Minuten</source>
        <translation>Axis in hours and minutes</translation>
    </message>
    <message>
        <source>Auswertung von %1 bis %2</source>
        <translation>Analyze of %1 to %2</translation>
    </message>
    <message>
        <source>Leistung  Zeit</source>
        <translation>Power  Time</translation>
    </message>
    <message>
        <source>Leistung [W]</source>
        <translation>Power [W]</translation>
    </message>
    <message>
        <source>Puls     Zeit</source>
        <translation>HR     Time</translation>
    </message>
    <message>
        <source>Geschw.  Zeit</source>
        <translation>Speed  Time</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>RPM    Zeit</source>
        <translation>RPM    Time</translation>
    </message>
    <message>
        <source>Anteil</source>
        <translation>Share</translation>
    </message>
</context>
<context>
    <name>vx::TForm80</name>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>SMTP-Server</source>
        <translation>SMTP Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Kontoname</source>
        <translation>Name of account</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Absender</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>An</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Signum</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Angehängte Dateien</source>
        <translation>Attached files</translation>
    </message>
    <message>
        <source>Mail senden</source>
        <translation>Send Mail</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Die Mail-Einstellungen können nicht gelesen werden: %1</source>
        <translation>The mail settings cannot be read: %1</translation>
    </message>
    <message>
        <source>Die Mail-Einstellungen können nicht gespeichert werden: %1</source>
        <translation>The mail settings cannot be saved: %1</translation>
    </message>
    <message>
        <source>Mail wurde gesendet </source>
        <translation>Mail was sending </translation>
    </message>
    <message>
        <source>Falsches Konto oder Passwort</source>
        <translation>Wrong account or password</translation>
    </message>
    <message>
        <source>Sie müssen online sein, um Mails zu senden</source>
        <translation>You have to be online to send mails</translation>
    </message>
    <message>
        <source>Falscher SMTP-Server </source>
        <translation>Wrong smpt host </translation>
    </message>
    <message>
        <source>Der Server hat die Anmeldung nicht bestätigt</source>
        <translation>The server did not confirm the login</translation>
    </message>
    <message>
        <source>Nicht gesendet: %1</source>
        <translation>Not sent: %1</translation>
    </message>
    <message>
        <source>Meine neuste Fahrt</source>
        <translation>My latest ride</translation>
    </message>
    <message>
        <source>Hallo </source>
        <translation>Hello </translation>
    </message>
    <message>
        <source>Hier sind meine neusten Fahrten.</source>
        <translation>Here are my latest rides.</translation>
    </message>
</context>
<context>
    <name>vx::TForm9</name>
    <message>
        <source>Schließen (Esc)</source>
        <translation>Close (Esc)</translation>
    </message>
</context>
</TS>
