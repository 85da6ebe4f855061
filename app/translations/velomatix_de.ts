<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>vx::Application</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>vx::CoreMessages</name>
    <message>
        <source>The date must be a day from 01.01.2000 to 31.12.2099.</source>
        <translation>Das Datum muss ein Tag vom 01.01.2000 bis 31.12.2099 sein.</translation>
    </message>
    <message>
        <source>The start time is not a time of day.</source>
        <translation>Die Startzeit ist keine Uhrzeit.</translation>
    </message>
    <message>
        <source>The duration must not be negative.</source>
        <translation>Die Dauer darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>The distance must be a number of 0 or more.</source>
        <translation>Die Strecke muss eine Zahl ab 0 sein.</translation>
    </message>
    <message>
        <source>The heart rate must be a number from 0 to 300.</source>
        <translation>Der Puls muss eine Zahl von 0 bis 300 sein.</translation>
    </message>
    <message>
        <source>The temperature is not a plausible number.</source>
        <translation>Die Temperatur ist keine plausible Zahl.</translation>
    </message>
    <message>
        <source>The date or time does not exist.</source>
        <translation>Datum oder Uhrzeit gibt es nicht.</translation>
    </message>
    <message>
        <source>The date must lie between 01.01.2000 and 31.12.2099.</source>
        <translation>Das Datum muss zwischen 01.01.2000 und 31.12.2099 liegen.</translation>
    </message>
    <message>
        <source>DATEN NICHT AUSWERTBAR</source>
        <translation>DATEN NICHT AUSWERTBAR</translation>
    </message>
    <message>
        <source>no records</source>
        <translation>keine Messwerte</translation>
    </message>
    <message>
        <source>The name needs at least 2 characters (A-Z, 0-9, _, umlauts).</source>
        <translation>Der Name braucht mindestens 2 Zeichen (A-Z, 0-9, _, Umlaute).</translation>
    </message>
    <message>
        <source>No new name entered.</source>
        <translation>Kein neuer Name eingegeben.</translation>
    </message>
    <message>
        <source>CH needs a rider number 1..5.</source>
        <translation>CH braucht eine Fahrernummer 1..5.</translation>
    </message>
    <message>
        <source>This folder cannot be attached.</source>
        <translation>Dieser Ordner kann nicht angehängt werden.</translation>
    </message>
    <message>
        <source>Choose a rider.</source>
        <translation>Bitte einen Fahrer wählen.</translation>
    </message>
    <message>
        <source>The weight is not a number.</source>
        <translation>Das Gewicht ist keine Zahl.</translation>
    </message>
    <message>
        <source>The height is not a number.</source>
        <translation>Die Größe ist keine Zahl.</translation>
    </message>
    <message>
        <source>The rider has no folder yet: choose or name a rider first.</source>
        <translation>Der Fahrer hat noch keinen Ordner: zuerst einen Fahrer wählen oder benennen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a trip name (date, &quot;_&quot;, time, sport digit).</source>
        <translation>„%1“ ist kein Fahrtname (Datum, „_“, Uhrzeit, Sportziffer).</translation>
    </message>
    <message>
        <source>A trip starting at the same second is stored already: %1</source>
        <translation>Eine Fahrt mit derselben Startsekunde ist schon gespeichert: %1</translation>
    </message>
    <message>
        <source>Cannot open output file. The trip was not stored: %1</source>
        <translation>Die Ausgabedatei lässt sich nicht öffnen. Die Fahrt wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>The trip is stored, but the trip list could not be saved: %1</source>
        <translation>Die Fahrt ist gespeichert, aber die Fahrtenliste konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>All 999 trip numbers are taken: erase trips before storing new ones.</source>
        <translation>Alle 999 Fahrtnummern sind vergeben: vor dem Speichern neuer Fahrten Fahrten löschen.</translation>
    </message>
    <message>
        <source>%1: not named like a trip (date, &quot;_&quot;, time); skipped</source>
        <translation>%1: nicht wie eine Fahrt benannt (Datum, „_“, Uhrzeit); übersprungen</translation>
    </message>
    <message>
        <source>%1: %2; skipped</source>
        <translation>%1: %2; übersprungen</translation>
    </message>
    <message>
        <source>%1 is not named like a trip (date, &quot;_&quot;, time).</source>
        <translation>%1 ist nicht wie eine Fahrt benannt (Datum, „_“, Uhrzeit).</translation>
    </message>
    <message>
        <source>The file holds %1 sample lines; a trip needs at least 5. Nothing was stored.</source>
        <translation>Die Datei enthält %1 Messzeilen; eine Fahrt braucht mindestens 5. Nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>The file holds more samples than a trip can take; it was cut after %1 samples.</source>
        <translation>Die Datei enthält mehr Messwerte, als eine Fahrt fassen kann; sie wurde nach %1 Messwerten abgeschnitten.</translation>
    </message>
    <message>
        <source>Only %1 samples: the views and the evaluation need at least 59.</source>
        <translation>Nur %1 Messwerte: Ansichten und Auswertung brauchen mindestens 59.</translation>
    </message>
    <message>
        <source>file too short for a trip count</source>
        <translation>Datei zu kurz für eine Satzanzahl</translation>
    </message>
    <message>
        <source>trip count %1 outside 5..199999</source>
        <translation>Satzanzahl %1 außerhalb 5..199999</translation>
    </message>
    <message>
        <source>file ends inside the records (%1 records announced)</source>
        <translation>Datei endet inmitten der Sätze (%1 Sätze angekündigt)</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>not a regular file: %1</source>
        <translation>keine gewöhnliche Datei: %1</translation>
    </message>
    <message>
        <source>Cannot open output file</source>
        <translation>Die Datei lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>Cannot open output file: %1</source>
        <translation>Die Datei lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>Cannot open output file. %1</source>
        <translation>Die Datei lässt sich nicht öffnen. %1</translation>
    </message>
    <message>
        <source>%1: fewer than 60 records</source>
        <translation>%1: weniger als 60 Sätze</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Der Ordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>The settings file cannot be read: %1</source>
        <translation>Die Einstellungsdatei lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>Working on default settings; the file is kept as it is.</source>
        <translation>Es gelten die Standardeinstellungen; die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>settings file not written</source>
        <translation>Einstellungsdatei nicht geschrieben</translation>
    </message>
    <message>
        <source>%1: %2; the figures are rebuilt from the trip files</source>
        <translation>%1: %2; die Werte werden aus den Fahrtdateien neu berechnet</translation>
    </message>
    <message>
        <source>summary store of version %1, not 3021</source>
        <translation>Auswertungsdatei der Version %1, nicht 3021</translation>
    </message>
    <message>
        <source>%1: no trip (record count outside 5..199999)</source>
        <translation>%1: keine Fahrt (Satzanzahl außerhalb 5..199999)</translation>
    </message>
    <message>
        <source>%1: the trip has fewer than 60 records</source>
        <translation>%1: die Fahrt hat weniger als 60 Sätze</translation>
    </message>
    <message>
        <source>%1: the trip number is not in 1..999</source>
        <translation>%1: die Fahrtnummer liegt nicht in 1..999</translation>
    </message>
    <message>
        <source>%1: no trip file</source>
        <translation>%1: keine Fahrtdatei</translation>
    </message>
    <message>
        <source>This curve has no settings.</source>
        <translation>Diese Kurve hat keine Einstellungen.</translation>
    </message>
    <message>
        <source>The axis minimum must be below its maximum.</source>
        <translation>Das Minimum der Achse muss unter ihrem Maximum liegen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>%1 lässt sich nicht ersetzen: %2</translation>
    </message>
    <message>
        <source>the settings file could not be read at start and is kept as it is</source>
        <translation>die Einstellungsdatei war beim Start nicht lesbar und bleibt unverändert</translation>
    </message>
    <message>
        <source>The trip file was in the rider&apos;s folder without a list line; it is listed again.</source>
        <translation>Die Fahrtdatei lag ohne Listenzeile im Ordner des Fahrers; sie steht wieder in der Liste.</translation>
    </message>
    <message>
        <source>A trip file of the same start without a list line was replaced by this trip.</source>
        <translation>Eine Fahrtdatei mit demselben Start ohne Listenzeile wurde durch diese Fahrt ersetzt.</translation>
    </message>
    <message>
        <source>This trip is in the rider&apos;s trip list already.</source>
        <translation>Diese Fahrt steht schon in der Fahrtenliste des Fahrers.</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>Der Name ist leer.</translation>
    </message>
    <message>
        <source>The name contains &quot;;&quot;, which separates the fields of a trip list line.</source>
        <translation>Der Name enthält &quot;;&quot;, das die Felder einer Zeile der Fahrtenliste trennt.</translation>
    </message>
    <message>
        <source>The name contains &quot;*&quot;, which starts the note of a trip list line.</source>
        <translation>Der Name enthält &quot;*&quot;, das die Notiz einer Zeile der Fahrtenliste einleitet.</translation>
    </message>
    <message>
        <source>The name contains a line break or another control character.</source>
        <translation>Der Name enthält einen Zeilenumbruch oder ein anderes Steuerzeichen.</translation>
    </message>
    <message>
        <source>The name contains &quot;/&quot; or &quot;\&quot;, which separate folders.</source>
        <translation>Der Name enthält &quot;/&quot; oder &quot;\&quot;, die Ordner trennen.</translation>
    </message>
    <message>
        <source>The name contains &quot;..&quot; or is &quot;.&quot;, which point to other folders.</source>
        <translation>Der Name enthält &quot;..&quot; oder ist &quot;.&quot;, was auf andere Ordner verweist.</translation>
    </message>
    <message>
        <source>The name contains a character that the trip list cannot store.</source>
        <translation>Der Name enthält ein Zeichen, das die Fahrtenliste nicht speichern kann.</translation>
    </message>
    <message>
        <source>The file name does not begin with a date, &quot;_&quot; and a time (YYYYMMDD_hhmmss).</source>
        <translation>Der Dateiname beginnt nicht mit Datum, &quot;_&quot; und Uhrzeit (JJJJMMTT_hhmmss).</translation>
    </message>
    <message>
        <source>The file name has neither &quot;_&quot; nor a sport digit after the time.</source>
        <translation>Der Dateiname hat nach der Uhrzeit weder &quot;_&quot; noch eine Sportart-Ziffer.</translation>
    </message>
    <message>
        <source>This trip list line does not have the form of an entry and is skipped.</source>
        <translation>Diese Zeile der Fahrtenliste hat nicht die Form eines Eintrags und wird übergangen.</translation>
    </message>
    <message>
        <source>A trip must keep at least %1 samples.</source>
        <translation>Eine Fahrt muss mindestens %1 Datensätze behalten.</translation>
    </message>
    <message>
        <source>The rows lie outside the trip.</source>
        <translation>Die Zeilen liegen außerhalb der Fahrt.</translation>
    </message>
    <message>
        <source>The value after %1 must be a number above 0.</source>
        <translation>Der Wert nach %1 muss eine Zahl über 0 sein.</translation>
    </message>
    <message>
        <source>The value is not a number.</source>
        <translation>Der Wert ist keine Zahl.</translation>
    </message>
    <message>
        <source>The total distance must be above 0.</source>
        <translation>Die Gesamtstrecke muss über 0 liegen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>„%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>The weight must lie between 8 and 200 kg.</source>
        <translation>Das Gewicht muss zwischen 8 und 200 kg liegen.</translation>
    </message>
    <message>
        <source>The threshold must lie between 50 and 500.</source>
        <translation>Die Schwelle muss zwischen 50 und 500 liegen.</translation>
    </message>
    <message>
        <source>This trip has no file to be saved to.</source>
        <translation>Diese Fahrt hat keine Datei, in die sie gespeichert werden kann.</translation>
    </message>
    <message>
        <source>Please select 2 trips</source>
        <translation>Bitte 2 Fahrten wählen</translation>
    </message>
    <message>
        <source>Different recording rate</source>
        <translation>Speicherintervalle ungleich</translation>
    </message>
    <message>
        <source>The recording interval of the trip cannot be read.</source>
        <translation>Das Speicherintervall der Fahrt ist nicht lesbar.</translation>
    </message>
    <message>
        <source>Both trips together hold %1 records; at most %2 can be joined.</source>
        <translation>Beide Fahrten haben zusammen %1 Datensätze; höchstens %2 lassen sich zusammenfügen.</translation>
    </message>
    <message>
        <source>The value must lie between %1 and %2.</source>
        <translation>Der Wert muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>The file %1 does not exist or cannot be opened</source>
        <translation>Die Datei %1 existiert nicht oder lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Die Datei lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>This file is a course (a planned route), not a recording; it is not imported.</source>
        <translation>Diese Datei ist eine Strecke (eine geplante Route), keine Aufzeichnung; sie wird nicht übernommen.</translation>
    </message>
    <message>
        <source>This file records %1, not a ride or a run; it is not imported.</source>
        <translation>Diese Datei zeichnet %1 auf, keine Radfahrt und keinen Lauf; sie wird nicht übernommen.</translation>
    </message>
    <message>
        <source>The %1 leg of this multisport file lasts only %2 s: too short for a trip.</source>
        <translation>Der Abschnitt „%1“ dieser Mehrsportdatei dauert nur %2 s: zu kurz für eine Fahrt.</translation>
    </message>
    <message>
        <source>cycling</source>
        <translation>Radfahren</translation>
    </message>
    <message>
        <source>running</source>
        <translation>Laufen</translation>
    </message>
    <message>
        <source>swimming</source>
        <translation>Schwimmen</translation>
    </message>
    <message>
        <source>walking</source>
        <translation>Gehen</translation>
    </message>
    <message>
        <source>hiking</source>
        <translation>Wandern</translation>
    </message>
    <message>
        <source>rowing</source>
        <translation>Rudern</translation>
    </message>
    <message>
        <source>training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>fitness equipment</source>
        <translation>Fitnessgerät</translation>
    </message>
    <message>
        <source>cross-country skiing</source>
        <translation>Skilanglauf</translation>
    </message>
    <message>
        <source>paddling</source>
        <translation>Paddeln</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <translation>%1 kann nicht importiert werden: %2</translation>
    </message>
    <message>
        <source>The archive holds no ride file.</source>
        <translation>Das Archiv enthält keine Fahrtdatei.</translation>
    </message>
    <message>
        <source>The file is not compressed with gzip, or it is damaged.</source>
        <translation>Die Datei ist nicht mit gzip komprimiert oder beschädigt.</translation>
    </message>
    <message>
        <source>It unpacks to more than %1 MB and is refused as a possible decompression bomb.</source>
        <translation>Entpackt ergibt sie mehr als %1 MB und wird als mögliche Dekompressionsbombe abgelehnt.</translation>
    </message>
    <message>
        <source>not a recording: no track point has a time (a route or a planned track)</source>
        <translation>keine Aufzeichnung: kein Trackpunkt hat eine Zeit (eine Route oder ein geplanter Track)</translation>
    </message>
    <message>
        <source>The COLLECTION has no calendar: its trips belong to several riders. Choose a rider to see the calendar.</source>
        <translation>Die COLLECTION hat keinen Kalender: ihre Fahrten gehören verschiedenen Fahrern. Für den Kalender einen Fahrer wählen.</translation>
    </message>
    <message>
        <source>The calendar covers at most 999 days, but the trips of %1 span %2 days, from %3 to %4. Older seasons belong in a rider folder of their own beside %1 (for example %5), where the import of a whole history puts them; the rider panel attaches such a folder as a temporary rider.</source>
        <translation>Der Kalender umfasst höchstens 999 Tage, die Fahrten von %1 reichen aber über %2 Tage, vom %3 bis zum %4. Ältere Saisons gehören in einen eigenen Fahrerordner neben %1 (zum Beispiel %5), wohin der Import einer ganzen Geschichte sie legt; das Fahrerfeld hängt einen solchen Ordner als vorübergehenden Fahrer an.</translation>
    </message>
    <message>
        <source>not a FIT file: header length %1 (12 or 14 expected)</source>
        <translation>keine FIT-Datei: Kopflänge %1 (12 oder 14 erwartet)</translation>
    </message>
    <message>
        <source>not a FIT file: no &quot;.FIT&quot; signature in the header</source>
        <translation>keine FIT-Datei: keine Kennung „.FIT“ im Dateikopf</translation>
    </message>
    <message>
        <source>too short for its 14-byte FIT file header</source>
        <translation>zu kurz für den 14 Byte langen FIT-Dateikopf</translation>
    </message>
    <message>
        <source>not a PWX file: it holds no &lt;workout&gt;</source>
        <translation>keine PWX-Datei: sie enthält kein &lt;workout&gt;</translation>
    </message>
    <message>
        <source>the file holds no samples</source>
        <translation>die Datei enthält keine Messwerte</translation>
    </message>
    <message>
        <source>the file holds no trackpoints</source>
        <translation>die Datei enthält keine Trackpunkte</translation>
    </message>
    <message>
        <source>no trackpoint has a readable time</source>
        <translation>kein Trackpunkt hat eine lesbare Zeit</translation>
    </message>
    <message>
        <source>the file has no data blocks</source>
        <translation>die Datei hat keine Datenblöcke</translation>
    </message>
    <message>
        <source>only %1 data lines: too short for a trip</source>
        <translation>nur %1 Datenzeilen: zu kurz für eine Fahrt</translation>
    </message>
    <message>
        <source>only %1 data records: too short for a trip</source>
        <translation>nur %1 Datensätze: zu kurz für eine Fahrt</translation>
    </message>
    <message>
        <source>no importer for files of type &quot;%1&quot;</source>
        <translation>kein Import für Dateien vom Typ &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>keine solche Datei und kein solcher Ordner</translation>
    </message>
    <message>
        <source>No file was found to import.</source>
        <translation>Es wurde keine Datei zum Importieren gefunden.</translation>
    </message>
    <message>
        <source>No folder of the rider or of its seasons has room for this trip.</source>
        <translation>Weder der Ordner des Fahrers noch einer seiner Saisonordner hat Platz für diese Fahrt.</translation>
    </message>
    <message>
        <source>The file changed while it was imported.</source>
        <translation>Die Datei wurde während des Imports geändert.</translation>
    </message>
    <message>
        <source>not a ride file (left out)</source>
        <translation>keine Fahrtdatei (ausgelassen)</translation>
    </message>
</context>
<context>
    <name>vx::ImportAllTexts</name>
    <message>
        <source>%1: gespeichert als %2 in %3</source>
        <translation>%1: gespeichert als %2 in %3</translation>
    </message>
    <message>
        <source>%1: würde gespeichert als %2 in %3</source>
        <translation>%1: würde gespeichert als %2 in %3</translation>
    </message>
    <message>
        <source>%1: schon gespeichert als %2</source>
        <translation>%1: schon gespeichert als %2</translation>
    </message>
    <message>
        <source>%1: abgelehnt: %2</source>
        <translation>%1: abgelehnt: %2</translation>
    </message>
    <message>
        <source>%1: nicht mehr gelesen (abgebrochen)</source>
        <translation>%1: nicht mehr gelesen (abgebrochen)</translation>
    </message>
</context>
<context>
    <name>vx::ImportWindow</name>
    <message>
        <source>Rad Leistung</source>
        <translation>Rad Leistung</translation>
    </message>
    <message>
        <source>Trainingsbereiche Leistung</source>
        <translation>Trainingsbereiche Leistung</translation>
    </message>
    <message>
        <source>Rad Puls</source>
        <translation>Rad Puls</translation>
    </message>
    <message>
        <source>Trainingsbereiche Puls (Rad)</source>
        <translation>Trainingsbereiche Puls (Rad)</translation>
    </message>
    <message>
        <source>Laufen</source>
        <translation>Laufen</translation>
    </message>
    <message>
        <source>Trainingsbereiche Puls (Laufen)</source>
        <translation>Trainingsbereiche Puls (Laufen)</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>BITTE WARTEN</source>
        <translation>BITTE WARTEN</translation>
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
        <translation>Rennrad Lenkerhaltung (oben)</translation>
    </message>
    <message>
        <source>Rennrad Lenkerhaltung (miite)</source>
        <translation>Rennrad Lenkerhaltung (miite)</translation>
    </message>
    <message>
        <source>Rennrad Lenkerhaltung (unten)</source>
        <translation>Rennrad Lenkerhaltung (unten)</translation>
    </message>
    <message>
        <source>Triatlon-Rad</source>
        <translation>Triatlon-Rad</translation>
    </message>
    <message>
        <source>Rennrad SUPERMANN</source>
        <translation>Rennrad SUPERMANN</translation>
    </message>
    <message>
        <source>schmaler Rennreifen</source>
        <translation>schmaler Rennreifen</translation>
    </message>
    <message>
        <source>mittelbreiter HD-Slick</source>
        <translation>mittelbreiter HD-Slick</translation>
    </message>
    <message>
        <source>breiter HD-Slick</source>
        <translation>breiter HD-Slick</translation>
    </message>
    <message>
        <source>breiter Tourenrefen(Profil)</source>
        <translation>breiter Tourenrefen(Profil)</translation>
    </message>
    <message>
        <source>Teldavorn-Gürtelreifen(breit)</source>
        <translation>Teldavorn-Gürtelreifen(breit)</translation>
    </message>
    <message>
        <source>Stollenreifen 1.75&quot;</source>
        <translation>Stollenreifen 1.75&quot;</translation>
    </message>
</context>
<context>
    <name>vx::ScanNotice</name>
    <message>
        <source>Nur die ersten %1 von %2 markierten Fahrten</source>
        <translation>Nur die ersten %1 von %2 markierten Fahrten</translation>
    </message>
</context>
<context>
    <name>vx::SummaryTexts</name>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Strecke</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>Höhendifferenz</source>
        <translation>Höhendifferenz</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Arbeit</source>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Puls</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Gesamtstrecke</source>
        <translation>Gesamtstrecke</translation>
    </message>
    <message>
        <source>Gewählte Strecke</source>
        <translation>Gewählte Strecke</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Steigung</source>
        <translation>Steigung</translation>
    </message>
</context>
<context>
    <name>vx::TForm1</name>
    <message>
        <source>Fahrer</source>
        <translation>Fahrer</translation>
    </message>
    <message>
        <source>Fahrer wählen und Fahrerdaten einstellen</source>
        <translation>Fahrer wählen und Fahrerdaten einstellen</translation>
    </message>
    <message>
        <source>Tagebuch</source>
        <translation>Tagebuch</translation>
    </message>
    <message>
        <source>Tagebuch öffnen</source>
        <translation>Tagebuch öffnen</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Fahrer- und Radeinstellungen</source>
        <translation>Fahrer- und Radeinstellungen</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Einstellungen laden</source>
        <translation>Einstellungen laden</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Einstellungen senden</source>
        <translation>Einstellungen senden</translation>
    </message>
    <message>
        <source>Kalender</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>kalendarische Darstellung der Trainigsdaten</source>
        <translation>kalendarische Darstellung der Trainigsdaten</translation>
    </message>
    <message>
        <source>Fahrt laden</source>
        <translation>Fahrt laden</translation>
    </message>
    <message>
        <source>Fahrt laden / mehr mit Rechtsklick</source>
        <translation>Fahrt laden / mehr mit Rechtsklick</translation>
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
        <translation>Schnittstellentest</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Benutzeranzeige</source>
        <translation>Benutzeranzeige</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Alle Fahrten im Torkon löschen</source>
        <translation>Alle Fahrten im Torkon löschen</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Farben</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Farben festlegen</source>
        <translation>Farben festlegen</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation>Sprache wählen</translation>
    </message>
    <message>
        <source>Fahrer löschen</source>
        <translation>Fahrer löschen</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Mail-Einstellungen</source>
        <translation>Mail-Einstellungen</translation>
    </message>
    <message>
        <source>Diagramme</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Diagrammeinstellungen ändern</source>
        <translation>Diagrammeinstellungen ändern</translation>
    </message>
    <message>
        <source>Kalendereinstellungen ändern</source>
        <translation>Kalendereinstellungen ändern</translation>
    </message>
    <message>
        <source>DEO -&gt; Tagebuch</source>
        <translation>DEO -&gt; Tagebuch</translation>
    </message>
    <message>
        <source>Deo ins Tagebuch einfügen</source>
        <translation>Deo ins Tagebuch einfügen</translation>
    </message>
    <message>
        <source>Vergleich</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Deo zum Vergleich speichern</source>
        <translation>Deo zum Vergleich speichern</translation>
    </message>
    <message>
        <source>DEO + DEO</source>
        <translation>DEO + DEO</translation>
    </message>
    <message>
        <source>Zwei Fahrten zusammenfügen</source>
        <translation>Zwei Fahrten zusammenfügen</translation>
    </message>
    <message>
        <source>Tagebuch -&gt; CSV</source>
        <translation>Tagebuch -&gt; CSV</translation>
    </message>
    <message>
        <source>Ganzes Tagebuch als CSV-Datei exportieren</source>
        <translation>Ganzes Tagebuch als CSV-Datei exportieren</translation>
    </message>
    <message>
        <source>CSV -&gt; DEO</source>
        <translation>CSV -&gt; DEO</translation>
    </message>
    <message>
        <source>CSV-Datei in DEO-Datei umwandeln</source>
        <translation>CSV-Datei in DEO-Datei umwandeln</translation>
    </message>
    <message>
        <source>DEO -&gt; CSV</source>
        <translation>DEO -&gt; CSV</translation>
    </message>
    <message>
        <source>DEO-Datei in CSV-Datei umwandeln</source>
        <translation>DEO-Datei in CSV-Datei umwandeln</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit im Torkon stellen</source>
        <translation>Datum und Uhrzeit im Torkon stellen</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Neue Firmware zum Torkon senden</source>
        <translation>Neue Firmware zum Torkon senden</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>COM-Geschwindigkeit ändern</source>
        <translation>COM-Geschwindigkeit ändern</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source> (keine Quelle gewählt)</source>
        <translation> (keine Quelle gewählt)</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Trainingsbereiche festlegen</source>
        <translation>Trainingsbereiche festlegen</translation>
    </message>
    <message>
        <source>Gewicht</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Wollen Sie den Fahrer wirklich löschen?</source>
        <translation>Wollen Sie den Fahrer wirklich löschen?</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Schwellenleistung</source>
        <translation>Schwellenleistung</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>K-Faktor</source>
        <translation>K-Faktor</translation>
    </message>
    <message>
        <source>Radumfang [mm]</source>
        <translation>Radumfang [mm]</translation>
    </message>
    <message>
        <source>Gewichtseinheit</source>
        <translation>Gewichtseinheit</translation>
    </message>
    <message>
        <source>Speicherintervall</source>
        <translation>Speicherintervall</translation>
    </message>
    <message>
        <source>Zeitanzeige</source>
        <translation>Zeitanzeige</translation>
    </message>
    <message>
        <source>Datumsanzeige</source>
        <translation>Datumsanzeige</translation>
    </message>
    <message>
        <source>Strecke</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>Rad</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Dämpfung Leistung</source>
        <translation>Dämpfung Leistung</translation>
    </message>
    <message>
        <source>Dämpfung Puls</source>
        <translation>Dämpfung Puls</translation>
    </message>
    <message>
        <source>Leistungsanzeige</source>
        <translation>Leistungsanzeige</translation>
    </message>
    <message>
        <source>Übernehmen + speichern</source>
        <translation>Übernehmen + speichern</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>BITTE WARTEN</source>
        <translation>BITTE WARTEN</translation>
    </message>
    <message>
        <source>Schwelle</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Zeitformat</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <source>RÜCKSTELLUNG DER FARBEN</source>
        <translation>RÜCKSTELLUNG DER FARBEN</translation>
    </message>
    <message>
        <source>ZEICHENFLÄCHE</source>
        <translation>ZEICHENFLÄCHE</translation>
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
        <translation>PULS</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>SPEED</translation>
    </message>
    <message>
        <source>HÖHE</source>
        <translation>HÖHE</translation>
    </message>
    <message>
        <source>GANG</source>
        <translation>GANG</translation>
    </message>
    <message>
        <source>TEMPERATUR</source>
        <translation>TEMPERATUR</translation>
    </message>
    <message>
        <source>GITTER</source>
        <translation>GITTER</translation>
    </message>
    <message>
        <source>T / D - SKALA</source>
        <translation>T / D - SKALA</translation>
    </message>
    <message>
        <source>INTERVALL</source>
        <translation>INTERVALL</translation>
    </message>
    <message>
        <source>LÄUF./SCHWI.</source>
        <translation>LÄUF./SCHWI.</translation>
    </message>
    <message>
        <source>STEIGUNG</source>
        <translation>STEIGUNG</translation>
    </message>
    <message>
        <source>Fahrer:</source>
        <translation>Fahrer:</translation>
    </message>
    <message>
        <source>nur vorübergehend angelegt</source>
        <translation>nur vorübergehend angelegt</translation>
    </message>
    <message>
        <source>Es sind keine Fahrten für diesen Fahrer gespeichert!</source>
        <translation>Es sind keine Fahrten für diesen Fahrer gespeichert!</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>DEO-Dateien einfügen</source>
        <translation>DEO-Dateien einfügen</translation>
    </message>
    <message>
        <source>%1 Fahrten eingefügt</source>
        <translation>%1 Fahrten eingefügt</translation>
    </message>
    <message>
        <source>Die Fahrtenliste konnte nicht gespeichert werden:
%1</source>
        <translation>Die Fahrtenliste konnte nicht gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Bitte einen Fahrer wählen</source>
        <translation>Bitte einen Fahrer wählen</translation>
    </message>
    <message>
        <source>Kein Ordner gewählt</source>
        <translation>Kein Ordner gewählt</translation>
    </message>
    <message>
        <source>Die Fahrtenliste konnte nicht gespeichert werden</source>
        <translation>Die Fahrtenliste konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Bitte nur Zahlen eingeben</source>
        <translation>Bitte nur Zahlen eingeben</translation>
    </message>
    <message>
        <source>Die Zonen 1 bis 6 aufsteigend eingeben</source>
        <translation>Die Zonen 1 bis 6 aufsteigend eingeben</translation>
    </message>
    <message>
        <source>Zone A von bis eingeben</source>
        <translation>Zone A von bis eingeben</translation>
    </message>
    <message>
        <source>Eine Zone entfällt, wenn das Feld leer ist</source>
        <translation>Eine Zone entfällt, wenn das Feld leer ist</translation>
    </message>
    <message>
        <source>Die Zonen können mit einem Rechtsklick geändert werden</source>
        <translation>Die Zonen können mit einem Rechtsklick geändert werden</translation>
    </message>
    <message>
        <source>Diese Quelle ist noch nicht verfügbar</source>
        <translation>Diese Quelle ist noch nicht verfügbar</translation>
    </message>
    <message>
        <source>Die Schwelle muss zwischen %1 und %2 liegen.</source>
        <translation>Die Schwelle muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>Bitte mindestens eine Zonengrenze eingeben.</source>
        <translation>Bitte mindestens eine Zonengrenze eingeben.</translation>
    </message>
    <message>
        <source>Willkommen! Zuerst unter „Fahrer“ mit „NEW“ einen Namen eingeben; dann holt „Fahrt laden“ die erste Fahrt (Rechtsklick wählt die Quelle), F5 zeigt die Hilfe.</source>
        <translation>Willkommen! Zuerst unter „Fahrer“ mit „NEW“ einen Namen eingeben; dann holt „Fahrt laden“ die erste Fahrt (Rechtsklick wählt die Quelle), F5 zeigt die Hilfe.</translation>
    </message>
    <message>
        <source>Keine Quelle gewählt: mit einem Rechtsklick auf „Fahrt laden“ eine wählen</source>
        <translation>Keine Quelle gewählt: mit einem Rechtsklick auf „Fahrt laden“ eine wählen</translation>
    </message>
    <message>
        <source>%1: die Zonengrenze muss zwischen 0 und %2 liegen.</source>
        <translation>%1: die Zonengrenze muss zwischen 0 und %2 liegen.</translation>
    </message>
    <message>
        <source>CSV-Datei in DEO-Datei umwandeln (Strichpunkt; Komma mit Rechtsklick)</source>
        <translation>CSV-Datei in DEO-Datei umwandeln (Strichpunkt; Komma mit Rechtsklick)</translation>
    </message>
    <message>
        <source>Kontrollrechnung</source>
        <translation>Kontrollrechnung</translation>
    </message>
    <message>
        <source>Geschwindigkeit und Leistung berechnen</source>
        <translation>Geschwindigkeit und Leistung berechnen</translation>
    </message>
    <message>
        <source>%1: bitte einen Wert von %2 bis %3 eingeben</source>
        <translation>%1: bitte einen Wert von %2 bis %3 eingeben</translation>
    </message>
    <message>
        <source>DEO -&gt; Tabelle</source>
        <translation>DEO -&gt; Tabelle</translation>
    </message>
    <message>
        <source>DEO-Datei als einfache CSV-Datei für Tabellenkalkulationen (UTF-8, Dezimalpunkt, Kopfzeile mit Einheiten)</source>
        <translation>DEO-Datei als einfache CSV-Datei für Tabellenkalkulationen (UTF-8, Dezimalpunkt, Kopfzeile mit Einheiten)</translation>
    </message>
    <message>
        <source>Der Kalender lässt sich nicht öffnen (Grund unten)</source>
        <translation>Der Kalender lässt sich nicht öffnen (Grund unten)</translation>
    </message>
    <message>
        <source>Ordner/Archiv</source>
        <translation>Ordner/Archiv</translation>
    </message>
    <message>
        <source>Ordner oder Archiv importieren: alle Fahrtdateien auf einmal</source>
        <translation>Ordner oder Archiv importieren: alle Fahrtdateien auf einmal</translation>
    </message>
</context>
<context>
    <name>vx::TForm16</name>
    <message>
        <source>Phasen</source>
        <translation>Phasen</translation>
    </message>
    <message>
        <source>Puls über Leistung der Phasen</source>
        <translation>Puls über Leistung der Phasen</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Puls über Leistung mit drei Regressionen</source>
        <translation>Puls über Leistung mit drei Regressionen</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>Drift</translation>
    </message>
    <message>
        <source>Verhältnis Puls / Leistung über die Zeit</source>
        <translation>Verhältnis Puls / Leistung über die Zeit</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Puls</translation>
    </message>
    <message>
        <source>Puls Änderungen (Erholung)</source>
        <translation>Puls Änderungen (Erholung)</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Höhe ein / aus</source>
        <translation>Höhe ein / aus</translation>
    </message>
    <message>
        <source>Maustaste Links Zoom+ Rechts Zoom-</source>
        <translation>Maustaste Links Zoom+ Rechts Zoom-</translation>
    </message>
    <message>
        <source>Versatz</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>Glättung Power</source>
        <translation>Glättung Power</translation>
    </message>
    <message>
        <source>Glättung Puls</source>
        <translation>Glättung Puls</translation>
    </message>
    <message>
        <source>Power   Puls</source>
        <translation>Power   Puls</translation>
    </message>
    <message>
        <source>HR = keine Gerade (zu wenige oder gleiche Werte)</source>
        <translation>HR = keine Gerade (zu wenige oder gleiche Werte)</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Keine Leistung über 10 W</source>
        <translation>Keine Leistung über 10 W</translation>
    </message>
    <message>
        <source>Keine Herzfrequenz aufgezeichnet</source>
        <translation>Keine Herzfrequenz aufgezeichnet</translation>
    </message>
    <message>
        <source>HR / POWER: keine Gerade (zu wenige Phasen)</source>
        <translation>HR / POWER: keine Gerade (zu wenige Phasen)</translation>
    </message>
</context>
<context>
    <name>vx::TForm200</name>
    <message>
        <source>Anzeige 1</source>
        <translation>Anzeige 1</translation>
    </message>
    <message>
        <source>Anzeige 2</source>
        <translation>Anzeige 2</translation>
    </message>
    <message>
        <source>Benutzeranzeige 1</source>
        <translation>Benutzeranzeige 1</translation>
    </message>
    <message>
        <source>Benutzeranzeige 2</source>
        <translation>Benutzeranzeige 2</translation>
    </message>
    <message>
        <source>6 + Uhr</source>
        <translation>6 + Uhr</translation>
    </message>
    <message>
        <source>6 + Strecke</source>
        <translation>6 + Strecke</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>zurück zur Standardanzeige</source>
        <translation>zurück zur Standardanzeige</translation>
    </message>
    <message>
        <source>Torkon-Benutzeranzeige 1</source>
        <translation>Torkon-Benutzeranzeige 1</translation>
    </message>
    <message>
        <source>Torkon-Benutzeranzeige 2</source>
        <translation>Torkon-Benutzeranzeige 2</translation>
    </message>
    <message>
        <source>Torkon-Benutzeranzeige 5</source>
        <translation>Torkon-Benutzeranzeige 5</translation>
    </message>
    <message>
        <source>Torkon-Benutzeranzeige 6</source>
        <translation>Torkon-Benutzeranzeige 6</translation>
    </message>
    <message>
        <source>Torkon-Benutzeranzeige 8 mit Uhr</source>
        <translation>Torkon-Benutzeranzeige 8 mit Uhr</translation>
    </message>
    <message>
        <source>Torkon-Benutzeranzeige 8 mit Strecke</source>
        <translation>Torkon-Benutzeranzeige 8 mit Strecke</translation>
    </message>
    <message>
        <source>Benutzeranzeige zum Torkon senden</source>
        <translation>Benutzeranzeige zum Torkon senden</translation>
    </message>
    <message>
        <source>Torkon suchen und erneut senden</source>
        <translation>Torkon suchen und erneut senden</translation>
    </message>
    <message>
        <source>COM-Anschlüsse nach dem Torkon absuchen</source>
        <translation>COM-Anschlüsse nach dem Torkon absuchen</translation>
    </message>
    <message>
        <source>Position ▶</source>
        <translation>Position ▶</translation>
    </message>
    <message>
        <source>NÄCHSTE POSITION</source>
        <translation>NÄCHSTE POSITION</translation>
    </message>
    <message>
        <source>Wert ▲ / ▼</source>
        <translation>Wert ▲ / ▼</translation>
    </message>
    <message>
        <source>NÄCHSTER WERT (Rechtsklick: voriger Wert)</source>
        <translation>NÄCHSTER WERT (Rechtsklick: voriger Wert)</translation>
    </message>
    <message>
        <source> Übertragung OK</source>
        <translation> Übertragung OK</translation>
    </message>
    <message>
        <source>torkon schläft ???</source>
        <translation>torkon schläft ???</translation>
    </message>
    <message>
        <source> Keine Antwort, die Anzeige ist nicht bestätigt</source>
        <translation> Keine Antwort, die Anzeige ist nicht bestätigt</translation>
    </message>
    <message>
        <source> Der Torkon hat die Anzeige abgelehnt</source>
        <translation> Der Torkon hat die Anzeige abgelehnt</translation>
    </message>
    <message>
        <source> Senden fehlgeschlagen</source>
        <translation> Senden fehlgeschlagen</translation>
    </message>
    <message>
        <source>Diese Anzeige kann nicht gesendet werden</source>
        <translation>Diese Anzeige kann nicht gesendet werden</translation>
    </message>
</context>
<context>
    <name>vx::TForm3</name>
    <message>
        <source>Datum / Zeit</source>
        <translation>Datum / Zeit</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Strecke</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source> Leistung 1</source>
        <translation> Leistung 1</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Puls</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Geschw.</source>
        <translation>Geschw.</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source> D HÖHE</source>
        <translation> D HÖHE</translation>
    </message>
    <message>
        <source>Arbeit</source>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source> Leistung 2</source>
        <translation> Leistung 2</translation>
    </message>
    <message>
        <source>Kommentar2</source>
        <translation>Kommentar2</translation>
    </message>
    <message>
        <source>Gewicht</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Tagebuch</source>
        <translation>Tagebuch</translation>
    </message>
    <message>
        <source>kein Kommentar</source>
        <translation>kein Kommentar</translation>
    </message>
    <message>
        <source>Gesamtzeit</source>
        <translation>Gesamtzeit</translation>
    </message>
    <message>
        <source>Alle Fahrten wählen</source>
        <translation>Alle Fahrten wählen</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Anfangsdatum anklicken</source>
        <translation>Anfangsdatum anklicken</translation>
    </message>
    <message>
        <source>Enddatum anklicken</source>
        <translation>Enddatum anklicken</translation>
    </message>
    <message>
        <source>Sortieren auf- oder abwärts (rechte Maustaste)</source>
        <translation>Sortieren auf- oder abwärts (rechte Maustaste)</translation>
    </message>
    <message>
        <source>Wollen Sie die Fahrt wirklich löschen?</source>
        <translation>Wollen Sie die Fahrt wirklich löschen?</translation>
    </message>
    <message>
        <source>Es wurden keine 2 Fahrten markiert</source>
        <translation>Es wurden keine 2 Fahrten markiert</translation>
    </message>
    <message>
        <source>Speicherintervalle ungleich</source>
        <translation>Speicherintervalle ungleich</translation>
    </message>
    <message>
        <source>Puls Aufzeichnung fehlerhaft</source>
        <translation>Puls Aufzeichnung fehlerhaft</translation>
    </message>
    <message>
        <source>Bitte eine oder mehrere Fahrten markieren</source>
        <translation>Bitte eine oder mehrere Fahrten markieren</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Fahrt als Grafik zeigen</source>
        <translation>Fahrt als Grafik zeigen</translation>
    </message>
    <message>
        <source>Zahlen</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Fahrt numerisch zeigen</source>
        <translation>Fahrt numerisch zeigen</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>Vergleich</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>2 Fahrten grafisch vergleichen</source>
        <translation>2 Fahrten grafisch vergleichen</translation>
    </message>
    <message>
        <source>P/RPM</source>
        <translation>P/RPM</translation>
    </message>
    <message>
        <source>Leistung/RPM Leistung/Geschwindigkeit analysieren</source>
        <translation>Leistung/RPM Leistung/Geschwindigkeit analysieren</translation>
    </message>
    <message>
        <source>P/HF</source>
        <translation>P/HF</translation>
    </message>
    <message>
        <source>Analyse Leistung - Puls</source>
        <translation>Analyse Leistung - Puls</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Fahrt löschen</source>
        <translation>Fahrt löschen</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Dateneingabe für Läufer/Schwimmer</source>
        <translation>Dateneingabe für Läufer/Schwimmer</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Sortieren A-Z</source>
        <translation>Sortieren A-Z</translation>
    </message>
    <message>
        <source>Sortieren Z-A</source>
        <translation>Sortieren Z-A</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Laufen</source>
        <translation>Laufen</translation>
    </message>
    <message>
        <source>Schwimmen</source>
        <translation>Schwimmen</translation>
    </message>
    <message>
        <source>Rad</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Ski</source>
        <translation>Ski</translation>
    </message>
    <message>
        <source>Sonstiges</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>BITTE WARTEN</source>
        <translation>BITTE WARTEN</translation>
    </message>
    <message>
        <source>Bitte nur Zahlen eingeben</source>
        <translation>Bitte nur Zahlen eingeben</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Statistik in Zahlen und Grafik für markierte Fahrten</source>
        <translation>Statistik in Zahlen und Grafik für markierte Fahrten</translation>
    </message>
    <message>
        <source>P-Dauer</source>
        <translation>P-Dauer</translation>
    </message>
    <message>
        <source>Dauer der Leistung</source>
        <translation>Dauer der Leistung</translation>
    </message>
    <message>
        <source>P-Profil</source>
        <translation>P-Profil</translation>
    </message>
    <message>
        <source>Leistungsprofil</source>
        <translation>Leistungsprofil</translation>
    </message>
    <message>
        <source>Zonen</source>
        <translation>Zonen</translation>
    </message>
    <message>
        <source>Statistik Trainingszonen</source>
        <translation>Statistik Trainingszonen</translation>
    </message>
    <message>
        <source>BLOCK 1 WÄHLEN</source>
        <translation>BLOCK 1 WÄHLEN</translation>
    </message>
    <message>
        <source>BLOCK 2 WÄHLEN</source>
        <translation>BLOCK 2 WÄHLEN</translation>
    </message>
    <message>
        <source>Bitte 2 Fahrten wählen</source>
        <translation>Bitte 2 Fahrten wählen</translation>
    </message>
    <message>
        <source>Steigung</source>
        <translation>Steigung</translation>
    </message>
    <message>
        <source>Steigung mit Leistung, Puls, ... analysieren</source>
        <translation>Steigung mit Leistung, Puls, ... analysieren</translation>
    </message>
    <message>
        <source>Nur für Radfahrten mit Leistung</source>
        <translation>Nur für Radfahrten mit Leistung</translation>
    </message>
    <message>
        <source>Auswertung Fahrt / Diagramme mit Rechtsklick</source>
        <translation>Auswertung Fahrt / Diagramme mit Rechtsklick</translation>
    </message>
    <message>
        <source>DEO + DEO</source>
        <translation>DEO + DEO</translation>
    </message>
    <message>
        <source>Zwei Fahrten zusammenfügen</source>
        <translation>Zwei Fahrten zusammenfügen</translation>
    </message>
    <message>
        <source>Sammlung</source>
        <translation>Sammlung</translation>
    </message>
    <message>
        <source>Deo zum Vergleich speichern</source>
        <translation>Deo zum Vergleich speichern</translation>
    </message>
    <message>
        <source>Die Deo-Dateien wurden zusammengefügt</source>
        <translation>Die Deo-Dateien wurden zusammengefügt</translation>
    </message>
    <message>
        <source>Die zweite Fahrt wurde aus dem Tagebuch gelöscht</source>
        <translation>Die zweite Fahrt wurde aus dem Tagebuch gelöscht</translation>
    </message>
    <message>
        <source>Die zusammengefügte Fahrt ist jetzt in der Tabelle zu sehen</source>
        <translation>Die zusammengefügte Fahrt ist jetzt in der Tabelle zu sehen</translation>
    </message>
    <message>
        <source>Die Deo-Datei wurde im Vergleichsordner gespeichert</source>
        <translation>Die Deo-Datei wurde im Vergleichsordner gespeichert</translation>
    </message>
    <message>
        <source>Zum Ansehen in diesen Ordner wechseln</source>
        <translation>Zum Ansehen in diesen Ordner wechseln</translation>
    </message>
    <message>
        <source>%1 von %2 Fahrten kopiert</source>
        <translation>%1 von %2 Fahrten kopiert</translation>
    </message>
    <message>
        <source>Diese Fahrten sind schon im Vergleichsordner</source>
        <translation>Diese Fahrten sind schon im Vergleichsordner</translation>
    </message>
    <message>
        <source>Statistik -&gt; CSV</source>
        <translation>Statistik -&gt; CSV</translation>
    </message>
    <message>
        <source>Statistik in Zahlen und Grafik für markierte Fahrten (Rechtsklick: CSV)</source>
        <translation>Statistik in Zahlen und Grafik für markierte Fahrten (Rechtsklick: CSV)</translation>
    </message>
    <message>
        <source>DEO -&gt; CSV</source>
        <translation>DEO -&gt; CSV</translation>
    </message>
    <message>
        <source>DEO-Datei in CSV-Datei umwandeln</source>
        <translation>DEO-Datei in CSV-Datei umwandeln</translation>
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
        <translation>Die Datei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Tagebuch als CSV-Datei gespeichert: %1</source>
        <translation>Tagebuch als CSV-Datei gespeichert: %1</translation>
    </message>
    <message>
        <source>Deo-Datei wurde in eine CSV-Datei umgewandelt</source>
        <translation>Deo-Datei wurde in eine CSV-Datei umgewandelt</translation>
    </message>
    <message>
        <source>CSV-Datei wurde im Fahrerordner gespeichert</source>
        <translation>CSV-Datei wurde im Fahrerordner gespeichert</translation>
    </message>
    <message>
        <source>%1 Fahrten konnten nicht umgewandelt werden</source>
        <translation>%1 Fahrten konnten nicht umgewandelt werden</translation>
    </message>
    <message>
        <source>Markierte Fahrten werden gesendet</source>
        <translation>Markierte Fahrten werden gesendet</translation>
    </message>
    <message>
        <source>DEO -&gt; Tabelle</source>
        <translation>DEO -&gt; Tabelle</translation>
    </message>
    <message numerus="yes">
        <source>%n Fahrten gefunden</source>
        <translation>
            <numerusform>%n Fahrt gefunden</numerusform>
            <numerusform>%n Fahrten gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Hauptfenster</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>Tagebuch schließen, zurück zum Hauptfenster</source>
        <translation>Tagebuch schließen, zurück zum Hauptfenster</translation>
    </message>
    <message>
        <source>POWER</source>
        <translation>POWER</translation>
    </message>
    <message>
        <source>PULS RAD</source>
        <translation>PULS RAD</translation>
    </message>
    <message>
        <source>PULS LAUFEN</source>
        <translation>PULS LAUFEN</translation>
    </message>
</context>
<context>
    <name>vx::TForm30</name>
    <message>
        <source>Strecke</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>Skala (Zeit/Strecke)</source>
        <translation>Skala (Zeit/Strecke)</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Alles</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Ganze Fahrt zeigen</source>
        <translation>Ganze Fahrt zeigen</translation>
    </message>
    <message>
        <source>Seite zurück</source>
        <translation>Seite zurück</translation>
    </message>
    <message>
        <source>Seite vor</source>
        <translation>Seite vor</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Linke Maustaste vergrößern / rechte verkleinern</source>
        <translation>Linke Maustaste vergrößern / rechte verkleinern</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Zoom wählbar</source>
        <translation>Zoom wählbar</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>Abschnitt</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>Auswertung Abschnitt</source>
        <translation>Auswertung Abschnitt</translation>
    </message>
    <message>
        <source>Sortiert</source>
        <translation>Sortiert</translation>
    </message>
    <message>
        <source>Sortiert Leistung, RPM, Geschwindigkeit, Puls</source>
        <translation>Sortiert Leistung, RPM, Geschwindigkeit, Puls</translation>
    </message>
    <message>
        <source>P/HF</source>
        <translation>P/HF</translation>
    </message>
    <message>
        <source>Leistung / Puls</source>
        <translation>Leistung / Puls</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Gang</source>
        <translation>Gang</translation>
    </message>
    <message>
        <source>Geschwindigkeit/RPM (gewählter Gang)</source>
        <translation>Geschwindigkeit/RPM (gewählter Gang)</translation>
    </message>
    <message>
        <source>Pausen</source>
        <translation>Pausen</translation>
    </message>
    <message>
        <source>Pausen zeigen</source>
        <translation>Pausen zeigen</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Temperatur zeigen</source>
        <translation>Temperatur zeigen</translation>
    </message>
    <message>
        <source>Intervall</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Intervalle zeigen</source>
        <translation>Intervalle zeigen</translation>
    </message>
    <message>
        <source>Zonen</source>
        <translation>Zonen</translation>
    </message>
    <message>
        <source>Schwelle zeigen</source>
        <translation>Schwelle zeigen</translation>
    </message>
    <message>
        <source>Drehm.</source>
        <translation>Drehm.</translation>
    </message>
    <message>
        <source>Drehmoment [Nm] / Rechtsklick % Leistung rechts</source>
        <translation>Drehmoment [Nm] / Rechtsklick % Leistung rechts</translation>
    </message>
    <message>
        <source>Steigung</source>
        <translation>Steigung</translation>
    </message>
    <message>
        <source>Steigung zeigen (15 Datensätze)</source>
        <translation>Steigung zeigen (15 Datensätze)</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>Lupe / mehr mit Rechtsklick</source>
        <translation>Lupe / mehr mit Rechtsklick</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Daten als Tabelle zeigen</source>
        <translation>Daten als Tabelle zeigen</translation>
    </message>
    <message>
        <source>Tagebuch</source>
        <translation>Tagebuch</translation>
    </message>
    <message>
        <source>Tagebuch, um eine Fahrt zu wählen</source>
        <translation>Tagebuch, um eine Fahrt zu wählen</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Eine andere DEO-Datei laden</source>
        <translation>Eine andere DEO-Datei laden</translation>
    </message>
    <message>
        <source>Kalender</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source> (noch nicht verfügbar)</source>
        <translation> (noch nicht verfügbar)</translation>
    </message>
    <message>
        <source>Leistung</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Puls</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Steigrate</source>
        <translation>Steigrate</translation>
    </message>
    <message>
        <source>Drehmoment [Nm]</source>
        <translation>Drehmoment [Nm]</translation>
    </message>
    <message>
        <source>Zeigen / verbergen, Skalierung + Glättung</source>
        <translation>Zeigen / verbergen, Skalierung + Glättung</translation>
    </message>
    <message>
        <source>sichtbar</source>
        <translation>sichtbar</translation>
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
        <translation>Glättung</translation>
    </message>
    <message>
        <source>Linie 1</source>
        <translation>Linie 1</translation>
    </message>
    <message>
        <source>Linie 2</source>
        <translation>Linie 2</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Einstellungen als Standard übernehmen</source>
        <translation>Einstellungen als Standard übernehmen</translation>
    </message>
    <message>
        <source>Arbeit</source>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>Steigung zeigen (30 Datensätze)</source>
        <translation>Steigung zeigen (30 Datensätze)</translation>
    </message>
    <message>
        <source>Steigung zeigen (60 Datensätze)</source>
        <translation>Steigung zeigen (60 Datensätze)</translation>
    </message>
    <message>
        <source>Kraft suchen</source>
        <translation>Kraft suchen</translation>
    </message>
    <message>
        <source>Max. Zeit ohne RPM-Pause</source>
        <translation>Max. Zeit ohne RPM-Pause</translation>
    </message>
    <message>
        <source>Start %1-Intervall</source>
        <translation>Start %1-Intervall</translation>
    </message>
    <message>
        <source>Kein %1-Intervall</source>
        <translation>Kein %1-Intervall</translation>
    </message>
    <message>
        <source>Keine weiteren %1-Intervalle</source>
        <translation>Keine weiteren %1-Intervalle</translation>
    </message>
    <message>
        <source>Auswertung Fahrt / Statistik im Tagebuch mit Rechtsklick</source>
        <translation>Auswertung Fahrt / Statistik im Tagebuch mit Rechtsklick</translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Lupe mit Leistungsmodell</source>
        <translation>Lupe mit Leistungsmodell</translation>
    </message>
    <message>
        <source>Clip 1</source>
        <translation>Clip 1</translation>
    </message>
    <message>
        <source>Abschnitt zum Vergleich speichern</source>
        <translation>Abschnitt zum Vergleich speichern</translation>
    </message>
    <message>
        <source>Clip 2</source>
        <translation>Clip 2</translation>
    </message>
    <message>
        <source>Vergleich</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Clip1 mit Clip2 vergleichen</source>
        <translation>Clip1 mit Clip2 vergleichen</translation>
    </message>
    <message>
        <source>Analyse Leistung - Puls</source>
        <translation>Analyse Leistung - Puls</translation>
    </message>
    <message>
        <source>Kontrolle</source>
        <translation>Kontrolle</translation>
    </message>
    <message>
        <source>Abschnitt zur Kontrollrechnung</source>
        <translation>Abschnitt zur Kontrollrechnung</translation>
    </message>
    <message>
        <source> / Rechtsklick: berechnete Leistung</source>
        <translation> / Rechtsklick: berechnete Leistung</translation>
    </message>
    <message>
        <source>Abschnitt als Intervall festlegen</source>
        <translation>Abschnitt als Intervall festlegen</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>ZEIGEN</source>
        <translation>ZEIGEN</translation>
    </message>
    <message>
        <source>ANFANG DER FAHRT ZEIGEN</source>
        <translation>ANFANG DER FAHRT ZEIGEN</translation>
    </message>
    <message>
        <source>TEIL DER FAHRT ZEIGEN</source>
        <translation>TEIL DER FAHRT ZEIGEN</translation>
    </message>
    <message>
        <source>ENDE DER FAHRT ZEIGEN</source>
        <translation>ENDE DER FAHRT ZEIGEN</translation>
    </message>
    <message>
        <source>Ein Clip braucht mindestens 5 Datensätze.</source>
        <translation>Ein Clip braucht mindestens 5 Datensätze.</translation>
    </message>
    <message>
        <source>%1 kann nicht geöffnet werden.</source>
        <translation>%1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>%1 ist beschädigt.</source>
        <translation>%1 ist beschädigt.</translation>
    </message>
    <message>
        <source>%1 ist zu kurz: ein Clip für den Vergleich braucht mindestens %2 Datensätze.</source>
        <translation>%1 ist zu kurz: ein Clip für den Vergleich braucht mindestens %2 Datensätze.</translation>
    </message>
    <message>
        <source>Fahrt laden</source>
        <translation>Fahrt laden</translation>
    </message>
    <message>
        <source>DEO-Dateien (*.DEO *.deo)</source>
        <translation>DEO-Dateien (*.DEO *.deo)</translation>
    </message>
    <message>
        <source>Die Fahrt hat weniger als %1 Datensätze.</source>
        <translation>Die Fahrt hat weniger als %1 Datensätze.</translation>
    </message>
    <message>
        <source>Die Zeitstempel der Fahrt ergeben keinen Messabstand.</source>
        <translation>Die Zeitstempel der Fahrt ergeben keinen Messabstand.</translation>
    </message>
    <message>
        <source>Die Datei ist keine lesbare Fahrt.</source>
        <translation>Die Datei ist keine lesbare Fahrt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Zahl von Metern; bitte eine Zahl eingeben.</source>
        <translation>&quot;%1&quot; ist keine Zahl von Metern; bitte eine Zahl eingeben.</translation>
    </message>
</context>
<context>
    <name>vx::TForm31</name>
    <message>
        <source>Strecke</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>Skala (Zeit/Strecke)</source>
        <translation>Skala (Zeit/Strecke)</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Alles</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Ganze Fahrt zeigen</source>
        <translation>Ganze Fahrt zeigen</translation>
    </message>
    <message>
        <source>Seite zurück</source>
        <translation>Seite zurück</translation>
    </message>
    <message>
        <source>Seite vor</source>
        <translation>Seite vor</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Vergrößern ( - )</source>
        <translation>Vergrößern ( - )</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Zoom wählbar</source>
        <translation>Zoom wählbar</translation>
    </message>
    <message>
        <source>Parameter wechseln, rot-grün + blau-gelb</source>
        <translation>Parameter wechseln, rot-grün + blau-gelb</translation>
    </message>
    <message>
        <source>Rot-Grün</source>
        <translation>Rot-Grün</translation>
    </message>
    <message>
        <source>Blau-Gelb</source>
        <translation>Blau-Gelb</translation>
    </message>
    <message>
        <source>Leistung</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Leistung vergleichen</source>
        <translation>Leistung vergleichen</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Puls</translation>
    </message>
    <message>
        <source>Puls vergleichen</source>
        <translation>Puls vergleichen</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>RPM vergleichen</source>
        <translation>RPM vergleichen</translation>
    </message>
    <message>
        <source>Geschw.</source>
        <translation>Geschw.</translation>
    </message>
    <message>
        <source>Geschwindigkeit vergleichen</source>
        <translation>Geschwindigkeit vergleichen</translation>
    </message>
    <message>
        <source>Gang</source>
        <translation>Gang</translation>
    </message>
    <message>
        <source>Gänge vergleichen</source>
        <translation>Gänge vergleichen</translation>
    </message>
    <message>
        <source>Steigrate</source>
        <translation>Steigrate</translation>
    </message>
    <message>
        <source>Steigrate vergleichen</source>
        <translation>Steigrate vergleichen</translation>
    </message>
    <message>
        <source>Drehm.</source>
        <translation>Drehm.</translation>
    </message>
    <message>
        <source>Drehmoment vergleichen</source>
        <translation>Drehmoment vergleichen</translation>
    </message>
    <message>
        <source>Pausen</source>
        <translation>Pausen</translation>
    </message>
    <message>
        <source>Pausen zeigen</source>
        <translation>Pausen zeigen</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Temperatur zeigen</source>
        <translation>Temperatur zeigen</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>Auswertung Fahrt</source>
        <translation>Auswertung Fahrt</translation>
    </message>
    <message>
        <source>Abschnitt</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>Auswertung Abschnitt</source>
        <translation>Auswertung Abschnitt</translation>
    </message>
    <message>
        <source>Sortiert</source>
        <translation>Sortiert</translation>
    </message>
    <message>
        <source>Sortiert Leistung, RPM, Geschwindigkeit, Puls</source>
        <translation>Sortiert Leistung, RPM, Geschwindigkeit, Puls</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Drehmoment [Nm]</source>
        <translation>Drehmoment [Nm]</translation>
    </message>
    <message>
        <source>Skalierung + Glättung / Rechtsklick: sortierte Anzeige oder Höhe</source>
        <translation>Skalierung + Glättung / Rechtsklick: sortierte Anzeige oder Höhe</translation>
    </message>
    <message>
        <source>delta T2</source>
        <translation>delta T2</translation>
    </message>
    <message>
        <source>Speicherintervalle ungleich</source>
        <translation>Speicherintervalle ungleich</translation>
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
        <translation>Glättung</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation>Drehmoment</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine ganze Zahl von Sekunden; die Verschiebung bleibt %2 s.</source>
        <translation>&quot;%1&quot; ist keine ganze Zahl von Sekunden; die Verschiebung bleibt %2 s.</translation>
    </message>
</context>
<context>
    <name>vx::TForm33</name>
    <message>
        <source>Kalender</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>KW</source>
        <translation>KW</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Woche</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Montag</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Ansicht%1</source>
        <translation>Ansicht%1</translation>
    </message>
    <message>
        <source>Diagramme</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Diagramme zeigen</source>
        <translation>Diagramme zeigen</translation>
    </message>
    <message>
        <source>Sportart</source>
        <translation>Sportart</translation>
    </message>
    <message>
        <source>Auswertung  Rad (Leistung)</source>
        <translation>Auswertung  Rad (Leistung)</translation>
    </message>
    <message>
        <source>Auswertung  Rad (Puls)</source>
        <translation>Auswertung  Rad (Puls)</translation>
    </message>
    <message>
        <source>Auswertung  Lauf (Puls)</source>
        <translation>Auswertung  Lauf (Puls)</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Fahrzeit          Strecke</source>
        <translation>Fahrzeit          Strecke</translation>
    </message>
    <message>
        <source>TSS™              IF™</source>
        <translation>TSS™              IF™</translation>
    </message>
    <message>
        <source>RPM               Geschwindigkeit</source>
        <translation>RPM               Geschwindigkeit</translation>
    </message>
    <message>
        <source>RPM               Puls</source>
        <translation>RPM               Puls</translation>
    </message>
    <message>
        <source>Höhenmeter        Temperatur</source>
        <translation>Höhenmeter        Temperatur</translation>
    </message>
    <message>
        <source>Leistung ohne Null / mit Null</source>
        <translation>Leistung ohne Null / mit Null</translation>
    </message>
    <message>
        <source>NP™[W]</source>
        <translation>NP™[W]</translation>
    </message>
    <message>
        <source>Leistung ohne Null [W]</source>
        <translation>Leistung ohne Null [W]</translation>
    </message>
    <message>
        <source>Leistung mit Null [W]</source>
        <translation>Leistung mit Null [W]</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Puls</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Arbeit</source>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>Fahrzeit</source>
        <translation>Fahrzeit</translation>
    </message>
    <message>
        <source>Strecke</source>
        <translation>Strecke</translation>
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
        <translation>Höhenmeter</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>NP™/Gewicht [W/kg]</source>
        <translation>NP™/Gewicht [W/kg]</translation>
    </message>
</context>
<context>
    <name>vx::TForm34</name>
    <message>
        <source>Gesamtzeit</source>
        <translation>Gesamtzeit</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>LS 5 s - 20 min</source>
        <translation>LS 5 s - 20 min</translation>
    </message>
    <message>
        <source>Leistung</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Leistung [W]</source>
        <translation>Leistung [W]</translation>
    </message>
    <message>
        <source>Pulsverteilung</source>
        <translation>Pulsverteilung</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Puls</translation>
    </message>
    <message>
        <source>Geschwindigkeitsverteilung</source>
        <translation>Geschwindigkeitsverteilung</translation>
    </message>
    <message>
        <source>Geschw.</source>
        <translation>Geschw.</translation>
    </message>
    <message>
        <source>Trittfrequenzverteilung</source>
        <translation>Trittfrequenzverteilung</translation>
    </message>
    <message>
        <source>Diagramm vergrößern / zurück</source>
        <translation>Diagramm vergrößern / zurück</translation>
    </message>
    <message>
        <source>Achsenmaximum, Eingabetaste übernimmt</source>
        <translation>Achsenmaximum, Eingabetaste übernimmt</translation>
    </message>
    <message>
        <source>Diagramme</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Strecke</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine positive Zahl; die Achse bleibt, wie sie war.</source>
        <translation>&quot;%1&quot; ist keine positive Zahl; die Achse bleibt, wie sie war.</translation>
    </message>
</context>
<context>
    <name>vx::TForm35</name>
    <message>
        <source>Strecke</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>Leistung</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Höhenmeter</source>
        <translation>Höhenmeter</translation>
    </message>
    <message>
        <source>Trittfrequenz</source>
        <translation>Trittfrequenz</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Puls</translation>
    </message>
    <message>
        <source>Arbeit</source>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Diagramm vergrößern</source>
        <translation>Diagramm vergrößern</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Fitness</translation>
    </message>
    <message>
        <source>Fitness, Ermüdung und Form</source>
        <translation>Fitness, Ermüdung und Form</translation>
    </message>
    <message>
        <source>Diagramm %1</source>
        <translation>Diagramm %1</translation>
    </message>
    <message>
        <source>absolut</source>
        <translation>absolut</translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Fitness (CTL)</source>
        <translation>Fitness (CTL)</translation>
    </message>
    <message>
        <source>Ermüdung (ATL)</source>
        <translation>Ermüdung (ATL)</translation>
    </message>
    <message>
        <source>Form (TSB)</source>
        <translation>Form (TSB)</translation>
    </message>
    <message>
        <source>Fitness, Ermüdung und Form von %1 bis %2</source>
        <translation>Fitness, Ermüdung und Form von %1 bis %2</translation>
    </message>
    <message>
        <source>Auswertung von %1 bis %2</source>
        <translation>Auswertung von %1 bis %2</translation>
    </message>
    <message>
        <source>Keine Fahrten mit TSS™</source>
        <translation>Keine Fahrten mit TSS™</translation>
    </message>
    <message>
        <source>%1   TSS™ %2   Fitness (CTL) %3   Ermüdung (ATL) %4   Form (TSB) %5</source>
        <translation>%1   TSS™ %2   Fitness (CTL) %3   Ermüdung (ATL) %4   Form (TSB) %5</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine positive Zahl; die Achse bleibt, wie sie war.</source>
        <translation>&quot;%1&quot; ist keine positive Zahl; die Achse bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist weder eine positive Zahl von Minuten noch eine Geschwindigkeit mit S; die Achse bleibt, wie sie war.</source>
        <translation>&quot;%1&quot; ist weder eine positive Zahl von Minuten noch eine Geschwindigkeit mit S; die Achse bleibt, wie sie war.</translation>
    </message>
</context>
<context>
    <name>vx::TForm4</name>
    <message>
        <source>Summen</source>
        <translation>Summen</translation>
    </message>
    <message>
        <source>Leistung</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Strecke</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>Zonen</source>
        <translation>Zonen</translation>
    </message>
    <message>
        <source>Rechte Maustaste: Leistungsspitzen</source>
        <translation>Rechte Maustaste: Leistungsspitzen</translation>
    </message>
    <message>
        <source>Auswertung von %1 bis %2</source>
        <translation>Auswertung von %1 bis %2</translation>
    </message>
    <message>
        <source>Anzahl Fahrten</source>
        <translation>Anzahl Fahrten</translation>
    </message>
    <message>
        <source>Anzahl Einheiten</source>
        <translation>Anzahl Einheiten</translation>
    </message>
    <message>
        <source>Leistung [W/kg]</source>
        <translation>Leistung [W/kg]</translation>
    </message>
    <message>
        <source>Leistung [W]</source>
        <translation>Leistung [W]</translation>
    </message>
    <message>
        <source>Leistung </source>
        <translation>Leistung </translation>
    </message>
    <message>
        <source>Leistung 1 (ohne 0 W)</source>
        <translation>Leistung 1 (ohne 0 W)</translation>
    </message>
    <message>
        <source>Leistung 2 (mit 0 W)</source>
        <translation>Leistung 2 (mit 0 W)</translation>
    </message>
    <message>
        <source>Leistung [W],   Puls [1/min],   TSS™</source>
        <translation>Leistung [W],   Puls [1/min],   TSS™</translation>
    </message>
    <message>
        <source>Kumulierte Höhe</source>
        <translation>Kumulierte Höhe</translation>
    </message>
    <message>
        <source>Anteil Trainingszonen</source>
        <translation>Anteil Trainingszonen</translation>
    </message>
    <message>
        <source>Leistungsspitze [Watt/kg]</source>
        <translation>Leistungsspitze [Watt/kg]</translation>
    </message>
    <message>
        <source>Leistungsspitze [Watt]</source>
        <translation>Leistungsspitze [Watt]</translation>
    </message>
    <message>
        <source>Trainingszonen Leistung</source>
        <translation>Trainingszonen Leistung</translation>
    </message>
    <message>
        <source>Trainingszonen Puls (Rad)</source>
        <translation>Trainingszonen Puls (Rad)</translation>
    </message>
    <message>
        <source>Trainingszonen Puls (Lauf)</source>
        <translation>Trainingszonen Puls (Lauf)</translation>
    </message>
    <message>
        <source>Anteil in %</source>
        <translation>Anteil in %</translation>
    </message>
    <message>
        <source>Alle Zeiten</source>
        <translation>Alle Zeiten</translation>
    </message>
    <message>
        <source>Langzeit</source>
        <translation>Langzeit</translation>
    </message>
    <message>
        <source>In dieser Version nicht verfügbar</source>
        <translation>In dieser Version nicht verfügbar</translation>
    </message>
    <message>
        <source>Zeit über jedem Wert von Leistung, Puls, Geschwindigkeit, RPM</source>
        <translation>Zeit über jedem Wert von Leistung, Puls, Geschwindigkeit, RPM</translation>
    </message>
    <message>
        <source>Langzeitdiagramme der markierten Fahrten</source>
        <translation>Langzeitdiagramme der markierten Fahrten</translation>
    </message>
    <message>
        <source>Leistung (mit/ohne 0 W)</source>
        <translation>Leistung (mit/ohne 0 W)</translation>
    </message>
</context>
<context>
    <name>vx::TForm40</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschw.</translation>
    </message>
    <message>
        <source>HR</source>
        <translation>Puls</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Zelle</source>
        <translation>Zelle</translation>
    </message>
    <message>
        <source>Einzelne Zelle ändern</source>
        <translation>Einzelne Zelle ändern</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Datenbereich ändern</source>
        <translation>Datenbereich ändern</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Maximum wählen</source>
        <translation>Maximum wählen</translation>
    </message>
    <message>
        <source>Set INT %1 </source>
        <translation>Set INT %1 </translation>
    </message>
    <message>
        <source>Intervall setzen</source>
        <translation>Intervall setzen</translation>
    </message>
    <message>
        <source>Gewicht/Schwelle</source>
        <translation>Gewicht/Schwelle</translation>
    </message>
    <message>
        <source>Trainingszonen und Gewicht der Fahrt ändern</source>
        <translation>Trainingszonen und Gewicht der Fahrt ändern</translation>
    </message>
    <message>
        <source>Puls korrigieren</source>
        <translation>Puls korrigieren</translation>
    </message>
    <message>
        <source>Automatische Pulskorrektur (rechte Maustaste: zu den Fehlern)</source>
        <translation>Automatische Pulskorrektur (rechte Maustaste: zu den Fehlern)</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Ende des Bereichs wählen</source>
        <translation>Ende des Bereichs wählen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Gewicht [lbs]</source>
        <translation>Gewicht [lbs]</translation>
    </message>
    <message>
        <source>Gewicht [kg]</source>
        <translation>Gewicht [kg]</translation>
    </message>
    <message>
        <source>Wert der Schwellenleistung</source>
        <translation>Wert der Schwellenleistung</translation>
    </message>
    <message>
        <source>Wert der Schwellen-Herzfrequenz</source>
        <translation>Wert der Schwellen-Herzfrequenz</translation>
    </message>
    <message>
        <source>Ende des Intervalls wählen</source>
        <translation>Ende des Intervalls wählen</translation>
    </message>
    <message>
        <source>Änderungen nicht gespeichert: „Speichern“ behält sie, ein zweites Escape verwirft sie</source>
        <translation>Änderungen nicht gespeichert: „Speichern“ behält sie, ein zweites Escape verwirft sie</translation>
    </message>
</context>
<context>
    <name>vx::TForm400</name>
    <message>
        <source>Grundlagen der Leistungsberechnung</source>
        <translation>Grundlagen der Leistungsberechnung</translation>
    </message>
    <message>
        <source>Fahrer [kg]</source>
        <translation>Fahrer [kg]</translation>
    </message>
    <message>
        <source>Rad mit Laufrädern [kg]</source>
        <translation>Rad mit Laufrädern [kg]</translation>
    </message>
    <message>
        <source>Gepäck, Kleidung [kg]</source>
        <translation>Gepäck, Kleidung [kg]</translation>
    </message>
    <message>
        <source>Vorderrad [kg]</source>
        <translation>Vorderrad [kg]</translation>
    </message>
    <message>
        <source>Hinterrad [kg]</source>
        <translation>Hinterrad [kg]</translation>
    </message>
    <message>
        <source>Mittelungsbasis [s]</source>
        <translation>Mittelungsbasis [s]</translation>
    </message>
    <message>
        <source>cwA Fahrer [m²]</source>
        <translation>cwA Fahrer [m²]</translation>
    </message>
    <message>
        <source>cwA Rad [m²]</source>
        <translation>cwA Rad [m²]</translation>
    </message>
    <message>
        <source>Rollreibungsbeiwert</source>
        <translation>Rollreibungsbeiwert</translation>
    </message>
    <message>
        <source>Wirkungsgrad</source>
        <translation>Wirkungsgrad</translation>
    </message>
    <message>
        <source>Wind [m/s]</source>
        <translation>Wind [m/s]</translation>
    </message>
    <message>
        <source>ÜBERNEHMEN</source>
        <translation>ÜBERNEHMEN</translation>
    </message>
    <message>
        <source>VERWERFEN</source>
        <translation>VERWERFEN</translation>
    </message>
    <message>
        <source>Ungültiger Wert: %1</source>
        <translation>Ungültiger Wert: %1</translation>
    </message>
    <message>
        <source>Die Mittelungsbasis muss zwischen 1 und %1 liegen</source>
        <translation>Die Mittelungsbasis muss zwischen 1 und %1 liegen</translation>
    </message>
    <message>
        <source>Die Fahrt ist zu kurz für diese Mittelungsbasis</source>
        <translation>Die Fahrt ist zu kurz für diese Mittelungsbasis</translation>
    </message>
    <message>
        <source>DATEN zur LEISTUNGSBERECHNUNG</source>
        <translation>DATEN zur LEISTUNGSBERECHNUNG</translation>
    </message>
</context>
<context>
    <name>vx::TForm5</name>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>Auswertung von %1 bis %2</source>
        <translation>Auswertung von %1 bis %2</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Leistung [W]</source>
        <translation>Leistung [W]</translation>
    </message>
    <message>
        <source>Intervall maximaler Leistung</source>
        <translation>Intervall maximaler Leistung</translation>
    </message>
    <message>
        <source>Mittel maximaler Leistung</source>
        <translation>Mittel maximaler Leistung</translation>
    </message>
</context>
<context>
    <name>vx::TForm50</name>
    <message>
        <source>Die Datei ist zu groß für eine Firmware</source>
        <translation>Die Datei ist zu groß für eine Firmware</translation>
    </message>
    <message>
        <source>keine S-Record-Zeile</source>
        <translation>keine S-Record-Zeile</translation>
    </message>
    <message>
        <source>S1- und S3-Records passen nicht zum Torkon (er braucht S2)</source>
        <translation>S1- und S3-Records passen nicht zum Torkon (er braucht S2)</translation>
    </message>
    <message>
        <source>ein Zeichen, das keine Hex-Ziffer in Großschrift ist</source>
        <translation>ein Zeichen, das keine Hex-Ziffer in Großschrift ist</translation>
    </message>
    <message>
        <source>die Länge der Zeile passt nicht zu ihrer Byte-Zahl</source>
        <translation>die Länge der Zeile passt nicht zu ihrer Byte-Zahl</translation>
    </message>
    <message>
        <source>die Byte-Zahl ist für einen S2-Record zu klein</source>
        <translation>die Byte-Zahl ist für einen S2-Record zu klein</translation>
    </message>
    <message>
        <source>falsche Prüfsumme</source>
        <translation>falsche Prüfsumme</translation>
    </message>
    <message>
        <source>der Record reicht über 24-Bit-Adressen hinaus</source>
        <translation>der Record reicht über 24-Bit-Adressen hinaus</translation>
    </message>
    <message>
        <source>der Record überlappt den vorigen oder liegt vor ihm</source>
        <translation>der Record überlappt den vorigen oder liegt vor ihm</translation>
    </message>
    <message>
        <source>Die Datei enthält keine S2-Daten</source>
        <translation>Die Datei enthält keine S2-Daten</translation>
    </message>
    <message>
        <source>eine ungerade Adresse, die den vorigen Record nicht fortsetzt</source>
        <translation>eine ungerade Adresse, die den vorigen Record nicht fortsetzt</translation>
    </message>
    <message>
        <source>der Record ist zu lang zum Ausrichten</source>
        <translation>der Record ist zu lang zum Ausrichten</translation>
    </message>
    <message>
        <source>Torkon-Update</source>
        <translation>Torkon-Update</translation>
    </message>
    <message>
        <source>Update starten</source>
        <translation>Update starten</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Update abgeschlossen</source>
        <translation>Update abgeschlossen</translation>
    </message>
    <message>
        <source>Verbindung zum Torkon</source>
        <translation>Verbindung zum Torkon</translation>
    </message>
    <message>
        <source>Der Torkon darf nicht schlafen</source>
        <translation>Der Torkon darf nicht schlafen</translation>
    </message>
    <message>
        <source>[ Update starten ] drücken</source>
        <translation>[ Update starten ] drücken</translation>
    </message>
    <message>
        <source>Bitte warten</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Update kann nicht gestartet werden</source>
        <translation>Update kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Datei umgewandelt</source>
        <translation>Datei umgewandelt</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>RS232 vorbereiten</source>
        <translation>RS232 vorbereiten</translation>
    </message>
    <message>
        <source>Länge der Datei</source>
        <translation>Länge der Datei</translation>
    </message>
    <message>
        <source>MC16 an den Torkon senden</source>
        <translation>MC16 an den Torkon senden</translation>
    </message>
    <message>
        <source>(O)K vom Torkon</source>
        <translation>(O)K vom Torkon</translation>
    </message>
    <message>
        <source>Warten auf (B)</source>
        <translation>Warten auf (B)</translation>
    </message>
    <message>
        <source>Update wird in den Flash-Speicher geschrieben</source>
        <translation>Update wird in den Flash-Speicher geschrieben</translation>
    </message>
    <message>
        <source>Benutzerdatei</source>
        <translation>Benutzerdatei</translation>
    </message>
    <message>
        <source>Update wird gespeichert</source>
        <translation>Update wird gespeichert</translation>
    </message>
    <message>
        <source>Update-Zeit</source>
        <translation>Update-Zeit</translation>
    </message>
    <message>
        <source>Fehler beim Löschen des Flash-Speichers</source>
        <translation>Fehler beim Löschen des Flash-Speichers</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben des Flash-Speichers</source>
        <translation>Fehler beim Schreiben des Flash-Speichers</translation>
    </message>
    <message>
        <source>Der Torkon antwortet nicht</source>
        <translation>Der Torkon antwortet nicht</translation>
    </message>
    <message>
        <source>Bitte Torkon zurücksetzen</source>
        <translation>Bitte Torkon zurücksetzen</translation>
    </message>
    <message>
        <source>und Update neu starten</source>
        <translation>und Update neu starten</translation>
    </message>
</context>
<context>
    <name>vx::TForm51</name>
    <message>
        <source>Verteilung</source>
        <translation>Verteilung</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Streuung</translation>
    </message>
    <message>
        <source>Leistung</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Puls</translation>
    </message>
    <message>
        <source>Geschw.</source>
        <translation>Geschw.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Linke Maustaste: vergrößern, rechte: verkleinern (mit Umschalt: 2 km bzw. ganze Fahrt)</source>
        <translation>Linke Maustaste: vergrößern, rechte: verkleinern (mit Umschalt: 2 km bzw. ganze Fahrt)</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>Auswertung von %1 bis %2</source>
        <translation>Auswertung von %1 bis %2</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Verteilung der Steigungen</source>
        <translation>Verteilung der Steigungen</translation>
    </message>
    <message>
        <source>Steigung</source>
        <translation>Steigung</translation>
    </message>
    <message>
        <source>Strecke</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>Sortiert von plus nach minus</source>
        <translation>Sortiert von plus nach minus</translation>
    </message>
    <message>
        <source>Sortiert von minus nach plus</source>
        <translation>Sortiert von minus nach plus</translation>
    </message>
    <message>
        <source>Zeitlich geordnet</source>
        <translation>Zeitlich geordnet</translation>
    </message>
    <message>
        <source>Steigungsprofil</source>
        <translation>Steigungsprofil</translation>
    </message>
    <message>
        <source>Gelände</source>
        <translation>Gelände</translation>
    </message>
    <message>
        <source>Aktuelle Steigung</source>
        <translation>Aktuelle Steigung</translation>
    </message>
    <message>
        <source>Verteilung Steigung/Leistung</source>
        <translation>Verteilung Steigung/Leistung</translation>
    </message>
    <message>
        <source>Leistung [W]</source>
        <translation>Leistung [W]</translation>
    </message>
    <message>
        <source>Verteilung Steigung/Puls</source>
        <translation>Verteilung Steigung/Puls</translation>
    </message>
    <message>
        <source>Verteilung Steigung/Geschwindigkeit</source>
        <translation>Verteilung Steigung/Geschwindigkeit</translation>
    </message>
    <message>
        <source>Verteilung Steigung/RPM</source>
        <translation>Verteilung Steigung/RPM</translation>
    </message>
    <message>
        <source>Trittfrequenz: hell = %1</source>
        <translation>Trittfrequenz: hell = %1</translation>
    </message>
    <message>
        <source>Anteil</source>
        <translation>Anteil</translation>
    </message>
</context>
<context>
    <name>vx::TForm52</name>
    <message>
        <source>Leistung/RPM/Geschw.</source>
        <translation>Leistung/RPM/Geschw.</translation>
    </message>
    <message>
        <source>Leistung/RPM/Geschwindigkeit</source>
        <translation>Leistung/RPM/Geschwindigkeit</translation>
    </message>
    <message>
        <source>Drehmoment/RPM</source>
        <translation>Drehmoment/RPM</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Leistung / RPM / Geschwindigkeit</source>
        <translation>Leistung / RPM / Geschwindigkeit</translation>
    </message>
    <message>
        <source>Leistung / RPM</source>
        <translation>Leistung / RPM</translation>
    </message>
    <message>
        <source>Leistung / </source>
        <translation>Leistung / </translation>
    </message>
    <message>
        <source>Leistung [W]</source>
        <translation>Leistung [W]</translation>
    </message>
    <message>
        <source>Drehmoment / RPM</source>
        <translation>Drehmoment / RPM</translation>
    </message>
    <message>
        <source>Drehmoment / RPM   </source>
        <translation>Drehmoment / RPM   </translation>
    </message>
    <message>
        <source>Drehmoment [Nm]</source>
        <translation>Drehmoment [Nm]</translation>
    </message>
</context>
<context>
    <name>vx::TForm530</name>
    <message>
        <source>Torkon aufwecken</source>
        <translation>Torkon aufwecken</translation>
    </message>
    <message>
        <source>und Schnittstellentest wiederholen</source>
        <translation>und Schnittstellentest wiederholen</translation>
    </message>
    <message>
        <source>Verbindung zum Torkon wird geprüft</source>
        <translation>Verbindung zum Torkon wird geprüft</translation>
    </message>
    <message>
        <source>Schnittstelle nicht erreichbar</source>
        <translation>Schnittstelle nicht erreichbar</translation>
    </message>
    <message>
        <source>Verbindung OK</source>
        <translation>Verbindung OK</translation>
    </message>
    <message>
        <source>Übertragung abgeschlossen</source>
        <translation>Übertragung abgeschlossen</translation>
    </message>
    <message>
        <source>Speicher gelöscht</source>
        <translation>Speicher gelöscht</translation>
    </message>
    <message>
        <source>Bitte warten</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>COM-Geschwindigkeit zu hoch, bitte wiederholen</source>
        <translation>COM-Geschwindigkeit zu hoch, bitte wiederholen</translation>
    </message>
    <message>
        <source>Torkon muss aktiv sein</source>
        <translation>Torkon muss aktiv sein</translation>
    </message>
    <message>
        <source>Löschen abgebrochen</source>
        <translation>Löschen abgebrochen</translation>
    </message>
    <message>
        <source>Neuer Versuch</source>
        <translation>Neuer Versuch</translation>
    </message>
    <message>
        <source>Keine Fahrten im Speicher</source>
        <translation>Keine Fahrten im Speicher</translation>
    </message>
    <message>
        <source>Torkon mit alter Firmware, bitte aktualisieren</source>
        <translation>Torkon mit alter Firmware, bitte aktualisieren</translation>
    </message>
    <message>
        <source>Nur kurze Fahrten</source>
        <translation>Nur kurze Fahrten</translation>
    </message>
    <message>
        <source>Mehrere Fahrten laden</source>
        <translation>Mehrere Fahrten laden</translation>
    </message>
    <message>
        <source>Bitte Fahrt wählen (Pfeil anklicken)</source>
        <translation>Bitte Fahrt wählen (Pfeil anklicken)</translation>
    </message>
    <message>
        <source>JA    LÖSCHEN</source>
        <translation>JA    LÖSCHEN</translation>
    </message>
    <message>
        <source>NEIN</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>Torkon suchen</source>
        <translation>Torkon suchen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Keine Daten vom Torkon, neuer Versuch langsamer</source>
        <translation>Keine Daten vom Torkon, neuer Versuch langsamer</translation>
    </message>
    <message>
        <source>Der Torkon hat für diese Fahrt keine Daten gesendet</source>
        <translation>Der Torkon hat für diese Fahrt keine Daten gesendet</translation>
    </message>
    <message>
        <source>Der Torkon sendet immer wieder fehlerhafte Daten</source>
        <translation>Der Torkon sendet immer wieder fehlerhafte Daten</translation>
    </message>
    <message>
        <source>Der Torkon antwortet nicht auf die Anfrage</source>
        <translation>Der Torkon antwortet nicht auf die Anfrage</translation>
    </message>
    <message>
        <source>Leistung berechnen</source>
        <translation>Leistung berechnen</translation>
    </message>
    <message>
        <source>Ohne Leistung speichern</source>
        <translation>Ohne Leistung speichern</translation>
    </message>
    <message>
        <source>Nicht speichern</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>Ausgewählte laden</source>
        <translation>Ausgewählte laden</translation>
    </message>
    <message>
        <source>Die Fahrt war zu lang und wurde gekürzt</source>
        <translation>Die Fahrt war zu lang und wurde gekürzt</translation>
    </message>
    <message>
        <source>Der Torkon sendet nicht mehr</source>
        <translation>Der Torkon sendet nicht mehr</translation>
    </message>
    <message>
        <source>Fahrt %1 nicht gespeichert: %2</source>
        <translation>Fahrt %1 nicht gespeichert: %2</translation>
    </message>
    <message>
        <source>Alle Fahrten im Torkon löschen?</source>
        <translation>Alle Fahrten im Torkon löschen?</translation>
    </message>
    <message>
        <source>Die Schnittstelle wird von einem anderen Programm benutzt</source>
        <translation>Die Schnittstelle wird von einem anderen Programm benutzt</translation>
    </message>
</context>
<context>
    <name>vx::TForm56</name>
    <message>
        <source>Messen</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Fahrten</source>
        <translation>Fahrten</translation>
    </message>
    <message>
        <source>Gesamtzeit</source>
        <translation>Gesamtzeit</translation>
    </message>
    <message>
        <source>Auswertung von %1 bis %2</source>
        <translation>Auswertung von %1 bis %2</translation>
    </message>
    <message>
        <source>Trainingszonen Leistung</source>
        <translation>Trainingszonen Leistung</translation>
    </message>
    <message>
        <source>Trainingszonen Puls (Rad)</source>
        <translation>Trainingszonen Puls (Rad)</translation>
    </message>
    <message>
        <source>Trainingszonen Puls (Lauf)</source>
        <translation>Trainingszonen Puls (Lauf)</translation>
    </message>
</context>
<context>
    <name>vx::TForm560</name>
    <message>
        <source>Radumfang mm= %1</source>
        <translation>Radumfang mm= %1</translation>
    </message>
    <message>
        <source>Aufzeichnung %1 / %2</source>
        <translation>Aufzeichnung %1 / %2</translation>
    </message>
</context>
<context>
    <name>vx::TForm570</name>
    <message>
        <source>Höhenkorrektur</source>
        <translation>Höhenkorrektur</translation>
    </message>
    <message>
        <source>Ohne Pausen</source>
        <translation>Ohne Pausen</translation>
    </message>
    <message>
        <source>Die Datei ist abgeschnitten: übernommen wurde die Fahrt bis zur Schnittstelle.</source>
        <translation>Die Datei ist abgeschnitten: übernommen wurde die Fahrt bis zur Schnittstelle.</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt: übernommen wurde, was vor der beschädigten Stelle lag.</source>
        <translation>Die Datei ist beschädigt: übernommen wurde, was vor der beschädigten Stelle lag.</translation>
    </message>
    <message>
        <source>Die Prüfsumme der Datei fehlt oder stimmt nicht: die Daten wurden trotzdem übernommen.</source>
        <translation>Die Prüfsumme der Datei fehlt oder stimmt nicht: die Daten wurden trotzdem übernommen.</translation>
    </message>
    <message>
        <source>Mehrsportdatei: übernommen wurde nur der Radabschnitt.</source>
        <translation>Mehrsportdatei: übernommen wurde nur der Radabschnitt.</translation>
    </message>
    <message>
        <source>Mehrsportdatei: übernommen wurde nur der Laufabschnitt.</source>
        <translation>Mehrsportdatei: übernommen wurde nur der Laufabschnitt.</translation>
    </message>
    <message>
        <source>Die Datei zeichnet einen Lauf auf.</source>
        <translation>Die Datei zeichnet einen Lauf auf.</translation>
    </message>
</context>
<context>
    <name>vx::TForm590</name>
    <message>
        <source>Ordner wählen</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Archive oder Fahrtdateien wählen</source>
        <translation>Archive oder Fahrtdateien wählen</translation>
    </message>
    <message>
        <source>Fahrtdateien und Archive</source>
        <translation>Fahrtdateien und Archive</translation>
    </message>
    <message>
        <source>Ordner oder Archiv importieren</source>
        <translation>Ordner oder Archiv importieren</translation>
    </message>
    <message>
        <source>Fahrer:</source>
        <translation>Fahrer:</translation>
    </message>
    <message>
        <source>Ordner, Archive und Fahrtdateien:</source>
        <translation>Ordner, Archive und Fahrtdateien:</translation>
    </message>
    <message>
        <source>Pfad eintippen und Enter drücken</source>
        <translation>Pfad eintippen und Enter drücken</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Ordner wählen …</source>
        <translation>Ordner wählen …</translation>
    </message>
    <message>
        <source>Archive/Dateien wählen …</source>
        <translation>Archive/Dateien wählen …</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Nur prüfen (Probelauf, nichts speichern)</source>
        <translation>Nur prüfen (Probelauf, nichts speichern)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Alle Fahrten der gewählten Ordner und Archive importieren</source>
        <translation>Alle Fahrten der gewählten Ordner und Archive importieren</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Nach der laufenden Fahrt aufhören; was gespeichert ist, bleibt in der Liste</source>
        <translation>Nach der laufenden Fahrt aufhören; was gespeichert ist, bleibt in der Liste</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Nicht gefunden: %1</source>
        <translation>Nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Neu: %1</source>
        <translation>Neu: %1</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>Doppelt: %1</source>
        <translation>Doppelt: %1</translation>
    </message>
    <message>
        <source>Abgelehnt: %1</source>
        <translation>Abgelehnt: %1</translation>
    </message>
    <message>
        <source>Zuerst einen Ordner, ein Archiv oder eine Datei wählen.</source>
        <translation>Zuerst einen Ordner, ein Archiv oder eine Datei wählen.</translation>
    </message>
    <message>
        <source>Ordner und Archive werden durchsucht …</source>
        <translation>Ordner und Archive werden durchsucht …</translation>
    </message>
    <message>
        <source>Restzeit: %1</source>
        <translation>Restzeit: %1</translation>
    </message>
    <message>
        <source>Wird abgebrochen …</source>
        <translation>Wird abgebrochen …</translation>
    </message>
    <message>
        <source>Liest %1 von %2: %3</source>
        <translation>Liest %1 von %2: %3</translation>
    </message>
    <message>
        <source>Abgebrochen: die bis dahin gespeicherten Fahrten sind in der Liste.</source>
        <translation>Abgebrochen: die bis dahin gespeicherten Fahrten sind in der Liste.</translation>
    </message>
    <message>
        <source>Nichts importiert.</source>
        <translation>Nichts importiert.</translation>
    </message>
    <message>
        <source>Fertig.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Bericht gespeichert: %1</source>
        <translation>Bericht gespeichert: %1</translation>
    </message>
    <message>
        <source>Probelauf: nichts gespeichert.</source>
        <translation>Probelauf: nichts gespeichert.</translation>
    </message>
    <message>
        <source>Speichert: %1</source>
        <translation>Speichert: %1</translation>
    </message>
</context>
<context>
    <name>vx::TForm7</name>
    <message>
        <source>DATUM    ZEIT</source>
        <translation>DATUM    ZEIT</translation>
    </message>
    <message>
        <source>DATUM</source>
        <translation>DATUM</translation>
    </message>
    <message>
        <source>ZEIT</source>
        <translation>ZEIT</translation>
    </message>
    <message>
        <source>ÜBERNEHMEN</source>
        <translation>ÜBERNEHMEN</translation>
    </message>
    <message>
        <source>VERWERFEN</source>
        <translation>VERWERFEN</translation>
    </message>
    <message>
        <source>Eine Fahrt mit diesem Datum und dieser Uhrzeit ist schon gespeichert.</source>
        <translation>Eine Fahrt mit diesem Datum und dieser Uhrzeit ist schon gespeichert.</translation>
    </message>
</context>
<context>
    <name>vx::TForm70</name>
    <message>
        <source>KONTROLLRECHNUNG</source>
        <translation>KONTROLLRECHNUNG</translation>
    </message>
    <message>
        <source>FAHRER      GRÖSSE [m]</source>
        <translation>FAHRER      GRÖSSE [m]</translation>
    </message>
    <message>
        <source>FAHRER      GEWICHT  [kg]</source>
        <translation>FAHRER      GEWICHT  [kg]</translation>
    </message>
    <message>
        <source>RAD             GEWICHT  [kg]</source>
        <translation>RAD             GEWICHT  [kg]</translation>
    </message>
    <message>
        <source>RUCKSACK  GEWICHT [kg]</source>
        <translation>RUCKSACK  GEWICHT [kg]</translation>
    </message>
    <message>
        <source>Fahrbahnsteigung [%]   (Gefälle negativ)</source>
        <translation>Fahrbahnsteigung [%]   (Gefälle negativ)</translation>
    </message>
    <message>
        <source>Luftemperatur  [Grad C]</source>
        <translation>Luftemperatur  [Grad C]</translation>
    </message>
    <message>
        <source>Höhe über NN [m]</source>
        <translation>Höhe über NN [m]</translation>
    </message>
    <message>
        <source>Windgeschwindigkeit [km/h]</source>
        <translation>Windgeschwindigkeit [km/h]</translation>
    </message>
    <message>
        <source>Trittfrequenz [RPM]</source>
        <translation>Trittfrequenz [RPM]</translation>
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
        <translation>BERECHNE</translation>
    </message>
    <message>
        <source>Schreibschutz entfernen</source>
        <translation>Schreibschutz entfernen</translation>
    </message>
    <message>
        <source>KEINE RESULTATE FÜR DIESE EINGABEN</source>
        <translation>KEINE RESULTATE FÜR DIESE EINGABEN</translation>
    </message>
    <message>
        <source>RPM= 0 -&gt; SPEED= %1 mit %2 W gebremst, ungebr.SPEED= %3</source>
        <translation>RPM= 0 -&gt; SPEED= %1 mit %2 W gebremst, ungebr.SPEED= %3</translation>
    </message>
    <message>
        <source>Bitte eine Zahl eingeben</source>
        <translation>Bitte eine Zahl eingeben</translation>
    </message>
</context>
<context>
    <name>vx::TForm8</name>
    <message>
        <source>Leistung</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Puls</translation>
    </message>
    <message>
        <source>Geschw.</source>
        <translation>Geschw.</translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Achse in Prozent der Fahrt</source>
        <translation>Achse in Prozent der Fahrt</translation>
    </message>
    <message>
        <source>Achse in Stunden und Minuten</source>
        <translation>Achse in Stunden und Minuten</translation>
    </message>
    <message>
        <source>Auswertung von %1 bis %2</source>
        <translation>Auswertung von %1 bis %2</translation>
    </message>
    <message>
        <source>Leistung  Zeit</source>
        <translation>Leistung  Zeit</translation>
    </message>
    <message>
        <source>Leistung [W]</source>
        <translation>Leistung [W]</translation>
    </message>
    <message>
        <source>Puls     Zeit</source>
        <translation>Puls     Zeit</translation>
    </message>
    <message>
        <source>Geschw.  Zeit</source>
        <translation>Geschw.  Zeit</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>RPM    Zeit</source>
        <translation>RPM    Zeit</translation>
    </message>
    <message>
        <source>Anteil</source>
        <translation>Anteil</translation>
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
        <translation>SMTP-Server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Kontoname</source>
        <translation>Kontoname</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Absender</source>
        <translation>Absender</translation>
    </message>
    <message>
        <source>An</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Signum</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Angehängte Dateien</source>
        <translation>Angehängte Dateien</translation>
    </message>
    <message>
        <source>Mail senden</source>
        <translation>Mail senden</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Die Mail-Einstellungen können nicht gelesen werden: %1</source>
        <translation>Die Mail-Einstellungen können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Die Mail-Einstellungen können nicht gespeichert werden: %1</source>
        <translation>Die Mail-Einstellungen können nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Mail wurde gesendet </source>
        <translation>Mail wurde gesendet </translation>
    </message>
    <message>
        <source>Falsches Konto oder Passwort</source>
        <translation>Falsches Konto oder Passwort</translation>
    </message>
    <message>
        <source>Sie müssen online sein, um Mails zu senden</source>
        <translation>Sie müssen online sein, um Mails zu senden</translation>
    </message>
    <message>
        <source>Falscher SMTP-Server </source>
        <translation>Falscher SMTP-Server </translation>
    </message>
    <message>
        <source>Der Server hat die Anmeldung nicht bestätigt</source>
        <translation>Der Server hat die Anmeldung nicht bestätigt</translation>
    </message>
    <message>
        <source>Nicht gesendet: %1</source>
        <translation>Nicht gesendet: %1</translation>
    </message>
    <message>
        <source>Meine neuste Fahrt</source>
        <translation>Meine neuste Fahrt</translation>
    </message>
    <message>
        <source>Hallo </source>
        <translation>Hallo </translation>
    </message>
    <message>
        <source>Hier sind meine neusten Fahrten.</source>
        <translation>Hier sind meine neusten Fahrten.</translation>
    </message>
</context>
<context>
    <name>vx::TForm9</name>
    <message>
        <source>Schließen (Esc)</source>
        <translation>Schließen (Esc)</translation>
    </message>
</context>
</TS>
