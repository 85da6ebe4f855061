<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>vx::Application</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>vx::CoreMessages</name>
    <message>
        <source>The date must be a day from 01.01.2000 to 31.12.2099.</source>
        <translation>La fecha debe ser un día del 01.01.2000 al 31.12.2099.</translation>
    </message>
    <message>
        <source>The start time is not a time of day.</source>
        <translation>La hora de inicio no es una hora del día.</translation>
    </message>
    <message>
        <source>The duration must not be negative.</source>
        <translation>La duración no puede ser negativa.</translation>
    </message>
    <message>
        <source>The distance must be a number of 0 or more.</source>
        <translation>La distancia debe ser un número de 0 o más.</translation>
    </message>
    <message>
        <source>The heart rate must be a number from 0 to 300.</source>
        <translation>El pulso debe ser un número de 0 a 300.</translation>
    </message>
    <message>
        <source>The temperature is not a plausible number.</source>
        <translation>La temperatura no es un número plausible.</translation>
    </message>
    <message>
        <source>The date or time does not exist.</source>
        <translation>La fecha o la hora no existen.</translation>
    </message>
    <message>
        <source>The date must lie between 01.01.2000 and 31.12.2099.</source>
        <translation>La fecha debe estar entre 01.01.2000 y 31.12.2099.</translation>
    </message>
    <message>
        <source>DATEN NICHT AUSWERTBAR</source>
        <translation>DATOS NO EVALUABLES</translation>
    </message>
    <message>
        <source>no records</source>
        <translation>sin registros</translation>
    </message>
    <message>
        <source>The name needs at least 2 characters (A-Z, 0-9, _, umlauts).</source>
        <translation>El nombre necesita al menos 2 caracteres (A-Z, 0-9, _, diéresis).</translation>
    </message>
    <message>
        <source>No new name entered.</source>
        <translation>No se ha introducido un nombre nuevo.</translation>
    </message>
    <message>
        <source>CH needs a rider number 1..5.</source>
        <translation>CH necesita un número de ciclista 1..5.</translation>
    </message>
    <message>
        <source>This folder cannot be attached.</source>
        <translation>Esta carpeta no se puede abrir como ciclista.</translation>
    </message>
    <message>
        <source>Choose a rider.</source>
        <translation>Elija un ciclista.</translation>
    </message>
    <message>
        <source>The weight is not a number.</source>
        <translation>El peso no es un número.</translation>
    </message>
    <message>
        <source>The height is not a number.</source>
        <translation>La estatura no es un número.</translation>
    </message>
    <message>
        <source>The rider has no folder yet: choose or name a rider first.</source>
        <translation>El ciclista aún no tiene carpeta: primero elija o nombre un ciclista.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a trip name (date, &quot;_&quot;, time, sport digit).</source>
        <translation>«%1» no es un nombre de recorrido (fecha, «_», hora, cifra de deporte).</translation>
    </message>
    <message>
        <source>A trip starting at the same second is stored already: %1</source>
        <translation>Ya hay un recorrido guardado que empieza en el mismo segundo: %1</translation>
    </message>
    <message>
        <source>Cannot open output file. The trip was not stored: %1</source>
        <translation>No se puede abrir el archivo de salida. El recorrido no se guardó: %1</translation>
    </message>
    <message>
        <source>The trip is stored, but the trip list could not be saved: %1</source>
        <translation>El recorrido está guardado, pero la lista de recorridos no se pudo guardar: %1</translation>
    </message>
    <message>
        <source>All 999 trip numbers are taken: erase trips before storing new ones.</source>
        <translation>Los 999 números de recorrido están ocupados: borre recorridos antes de guardar otros nuevos.</translation>
    </message>
    <message>
        <source>%1: not named like a trip (date, &quot;_&quot;, time); skipped</source>
        <translation>%1: no tiene nombre de recorrido (fecha, «_», hora); omitido</translation>
    </message>
    <message>
        <source>%1: %2; skipped</source>
        <translation>%1: %2; omitido</translation>
    </message>
    <message>
        <source>%1 is not named like a trip (date, &quot;_&quot;, time).</source>
        <translation>%1 no tiene nombre de recorrido (fecha, «_», hora).</translation>
    </message>
    <message>
        <source>The file holds %1 sample lines; a trip needs at least 5. Nothing was stored.</source>
        <translation>El archivo contiene %1 líneas de muestras; un recorrido necesita al menos 5. No se guardó nada.</translation>
    </message>
    <message>
        <source>The file holds more samples than a trip can take; it was cut after %1 samples.</source>
        <translation>El archivo contiene más muestras de las que caben en un recorrido; se cortó tras %1 muestras.</translation>
    </message>
    <message>
        <source>Only %1 samples: the views and the evaluation need at least 59.</source>
        <translation>Solo %1 muestras: las vistas y el resumen necesitan al menos 59.</translation>
    </message>
    <message>
        <source>file too short for a trip count</source>
        <translation>archivo demasiado corto para un número de registros</translation>
    </message>
    <message>
        <source>trip count %1 outside 5..199999</source>
        <translation>número de registros %1 fuera de 5..199999</translation>
    </message>
    <message>
        <source>file ends inside the records (%1 records announced)</source>
        <translation>el archivo termina dentro de los registros (%1 registros anunciados)</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>no se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>not a regular file: %1</source>
        <translation>no es un archivo normal: %1</translation>
    </message>
    <message>
        <source>Cannot open output file</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>Cannot open output file: %1</source>
        <translation>No se puede abrir el archivo: %1</translation>
    </message>
    <message>
        <source>Cannot open output file. %1</source>
        <translation>No se puede abrir el archivo. %1</translation>
    </message>
    <message>
        <source>%1: fewer than 60 records</source>
        <translation>%1: menos de 60 registros</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>The settings file cannot be read: %1</source>
        <translation>No se puede leer el archivo de ajustes: %1</translation>
    </message>
    <message>
        <source>Working on default settings; the file is kept as it is.</source>
        <translation>Se usan los ajustes por defecto; el archivo queda como está.</translation>
    </message>
    <message>
        <source>settings file not written</source>
        <translation>archivo de ajustes no escrito</translation>
    </message>
    <message>
        <source>%1: %2; the figures are rebuilt from the trip files</source>
        <translation>%1: %2; las cifras se recalculan a partir de los archivos de recorrido</translation>
    </message>
    <message>
        <source>summary store of version %1, not 3021</source>
        <translation>archivo de resúmenes de la versión %1, no 3021</translation>
    </message>
    <message>
        <source>%1: no trip (record count outside 5..199999)</source>
        <translation>%1: no es un recorrido (número de registros fuera de 5..199999)</translation>
    </message>
    <message>
        <source>%1: the trip has fewer than 60 records</source>
        <translation>%1: el recorrido tiene menos de 60 registros</translation>
    </message>
    <message>
        <source>%1: the trip number is not in 1..999</source>
        <translation>%1: el número de recorrido no está en 1..999</translation>
    </message>
    <message>
        <source>%1: no trip file</source>
        <translation>%1: no hay archivo de recorrido</translation>
    </message>
    <message>
        <source>This curve has no settings.</source>
        <translation>Esta curva no tiene ajustes.</translation>
    </message>
    <message>
        <source>The axis minimum must be below its maximum.</source>
        <translation>El mínimo del eje debe estar por debajo de su máximo.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>no se puede crear %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>no se puede sustituir %1: %2</translation>
    </message>
    <message>
        <source>the settings file could not be read at start and is kept as it is</source>
        <translation>el archivo de ajustes no se pudo leer al iniciar y queda como está</translation>
    </message>
    <message>
        <source>The trip file was in the rider&apos;s folder without a list line; it is listed again.</source>
        <translation>El archivo del recorrido estaba en la carpeta del ciclista sin línea en la lista; vuelve a figurar en ella.</translation>
    </message>
    <message>
        <source>A trip file of the same start without a list line was replaced by this trip.</source>
        <translation>Un archivo de recorrido con el mismo inicio y sin línea en la lista ha sido sustituido por este recorrido.</translation>
    </message>
    <message>
        <source>This trip is in the rider&apos;s trip list already.</source>
        <translation>Este recorrido ya figura en la lista de recorridos del ciclista.</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>El nombre está vacío.</translation>
    </message>
    <message>
        <source>The name contains &quot;;&quot;, which separates the fields of a trip list line.</source>
        <translation>El nombre contiene &quot;;&quot;, que separa los campos de una línea de la lista de recorridos.</translation>
    </message>
    <message>
        <source>The name contains &quot;*&quot;, which starts the note of a trip list line.</source>
        <translation>El nombre contiene &quot;*&quot;, que inicia la nota de una línea de la lista de recorridos.</translation>
    </message>
    <message>
        <source>The name contains a line break or another control character.</source>
        <translation>El nombre contiene un salto de línea u otro carácter de control.</translation>
    </message>
    <message>
        <source>The name contains &quot;/&quot; or &quot;\&quot;, which separate folders.</source>
        <translation>El nombre contiene &quot;/&quot; o &quot;\&quot;, que separan carpetas.</translation>
    </message>
    <message>
        <source>The name contains &quot;..&quot; or is &quot;.&quot;, which point to other folders.</source>
        <translation>El nombre contiene &quot;..&quot; o es &quot;.&quot;, que apuntan a otras carpetas.</translation>
    </message>
    <message>
        <source>The name contains a character that the trip list cannot store.</source>
        <translation>El nombre contiene un carácter que la lista de recorridos no puede guardar.</translation>
    </message>
    <message>
        <source>The file name does not begin with a date, &quot;_&quot; and a time (YYYYMMDD_hhmmss).</source>
        <translation>El nombre del archivo no empieza por una fecha, &quot;_&quot; y una hora (AAAAMMDD_hhmmss).</translation>
    </message>
    <message>
        <source>The file name has neither &quot;_&quot; nor a sport digit after the time.</source>
        <translation>El nombre del archivo no tiene ni &quot;_&quot; ni una cifra de deporte tras la hora.</translation>
    </message>
    <message>
        <source>This trip list line does not have the form of an entry and is skipped.</source>
        <translation>Esta línea de la lista de recorridos no tiene la forma de una entrada y se omite.</translation>
    </message>
    <message>
        <source>A trip must keep at least %1 samples.</source>
        <translation>Un recorrido debe conservar al menos %1 muestras.</translation>
    </message>
    <message>
        <source>The rows lie outside the trip.</source>
        <translation>Las filas están fuera del recorrido.</translation>
    </message>
    <message>
        <source>The value after %1 must be a number above 0.</source>
        <translation>El valor tras %1 debe ser un número mayor que 0.</translation>
    </message>
    <message>
        <source>The value is not a number.</source>
        <translation>El valor no es un número.</translation>
    </message>
    <message>
        <source>The total distance must be above 0.</source>
        <translation>La distancia total debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>«%1» no es un número.</translation>
    </message>
    <message>
        <source>The weight must lie between 8 and 200 kg.</source>
        <translation>El peso debe estar entre 8 y 200 kg.</translation>
    </message>
    <message>
        <source>The threshold must lie between 50 and 500.</source>
        <translation>El umbral debe estar entre 50 y 500.</translation>
    </message>
    <message>
        <source>This trip has no file to be saved to.</source>
        <translation>Este recorrido no tiene archivo en el que guardarse.</translation>
    </message>
    <message>
        <source>Please select 2 trips</source>
        <translation>Por favor seleccione 2 recorridos</translation>
    </message>
    <message>
        <source>Different recording rate</source>
        <translation>Intervalos de registro diferentes</translation>
    </message>
    <message>
        <source>The recording interval of the trip cannot be read.</source>
        <translation>No se puede leer el intervalo de registro del recorrido.</translation>
    </message>
    <message>
        <source>Both trips together hold %1 records; at most %2 can be joined.</source>
        <translation>Los dos recorridos suman %1 registros; se pueden unir como máximo %2.</translation>
    </message>
    <message>
        <source>The value must lie between %1 and %2.</source>
        <translation>El valor debe estar entre %1 y %2.</translation>
    </message>
    <message>
        <source>The file %1 does not exist or cannot be opened</source>
        <translation>El archivo %1 no existe o no se puede abrir</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>No se puede abrir el archivo: %1</translation>
    </message>
    <message>
        <source>This file is a course (a planned route), not a recording; it is not imported.</source>
        <translation>Este archivo es un recorrido planificado (una ruta), no una grabación; no se importa.</translation>
    </message>
    <message>
        <source>This file records %1, not a ride or a run; it is not imported.</source>
        <translation>Este archivo registra %1, no una salida en bicicleta ni una carrera; no se importa.</translation>
    </message>
    <message>
        <source>The %1 leg of this multisport file lasts only %2 s: too short for a trip.</source>
        <translation>El tramo de %1 de este archivo multideporte dura solo %2 s: demasiado corto para un recorrido.</translation>
    </message>
    <message>
        <source>cycling</source>
        <translation>ciclismo</translation>
    </message>
    <message>
        <source>running</source>
        <translation>carrera</translation>
    </message>
    <message>
        <source>swimming</source>
        <translation>natación</translation>
    </message>
    <message>
        <source>walking</source>
        <translation>marcha</translation>
    </message>
    <message>
        <source>hiking</source>
        <translation>senderismo</translation>
    </message>
    <message>
        <source>rowing</source>
        <translation>remo</translation>
    </message>
    <message>
        <source>training</source>
        <translation>entrenamiento</translation>
    </message>
    <message>
        <source>fitness equipment</source>
        <translation>máquina de fitness</translation>
    </message>
    <message>
        <source>cross-country skiing</source>
        <translation>esquí de fondo</translation>
    </message>
    <message>
        <source>paddling</source>
        <translation>piragüismo</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <translation>No se puede importar %1: %2</translation>
    </message>
    <message>
        <source>The archive holds no ride file.</source>
        <translation>El archivo comprimido no contiene ningún archivo de salida.</translation>
    </message>
    <message>
        <source>The file is not compressed with gzip, or it is damaged.</source>
        <translation>El archivo no está comprimido con gzip o está dañado.</translation>
    </message>
    <message>
        <source>It unpacks to more than %1 MB and is refused as a possible decompression bomb.</source>
        <translation>Descomprimido ocupa más de %1 MB y se rechaza como posible bomba de descompresión.</translation>
    </message>
    <message>
        <source>not a recording: no track point has a time (a route or a planned track)</source>
        <translation>no es una grabación: ningún punto del track tiene hora (una ruta o un track planificado)</translation>
    </message>
    <message>
        <source>The COLLECTION has no calendar: its trips belong to several riders. Choose a rider to see the calendar.</source>
        <translation>La COLLECTION no tiene calendario: sus recorridos pertenecen a varios ciclistas. Elija un ciclista para ver el calendario.</translation>
    </message>
    <message>
        <source>The calendar covers at most 999 days, but the trips of %1 span %2 days, from %3 to %4. Older seasons belong in a rider folder of their own beside %1 (for example %5), where the import of a whole history puts them; the rider panel attaches such a folder as a temporary rider.</source>
        <translation>El calendario abarca como máximo 999 días, pero los recorridos de %1 abarcan %2 días, del %3 al %4. Las temporadas anteriores van en una carpeta de ciclista propia junto a %1 (por ejemplo %5), donde las coloca la importación de un historial completo; el panel de ciclistas adjunta una carpeta así como ciclista temporal.</translation>
    </message>
    <message>
        <source>not a FIT file: header length %1 (12 or 14 expected)</source>
        <translation>no es un archivo FIT: longitud de cabecera %1 (se esperaba 12 o 14)</translation>
    </message>
    <message>
        <source>not a FIT file: no &quot;.FIT&quot; signature in the header</source>
        <translation>no es un archivo FIT: falta la firma &quot;.FIT&quot; en la cabecera</translation>
    </message>
    <message>
        <source>too short for its 14-byte FIT file header</source>
        <translation>demasiado corto para la cabecera FIT de 14 bytes</translation>
    </message>
    <message>
        <source>not a PWX file: it holds no &lt;workout&gt;</source>
        <translation>no es un archivo PWX: no contiene ningún &lt;workout&gt;</translation>
    </message>
    <message>
        <source>the file holds no samples</source>
        <translation>el archivo no contiene muestras</translation>
    </message>
    <message>
        <source>the file holds no trackpoints</source>
        <translation>el archivo no contiene puntos de track</translation>
    </message>
    <message>
        <source>no trackpoint has a readable time</source>
        <translation>ningún punto de track tiene una hora legible</translation>
    </message>
    <message>
        <source>the file has no data blocks</source>
        <translation>el archivo no tiene bloques de datos</translation>
    </message>
    <message>
        <source>only %1 data lines: too short for a trip</source>
        <translation>solo %1 líneas de datos: demasiado corto para un recorrido</translation>
    </message>
    <message>
        <source>only %1 data records: too short for a trip</source>
        <translation>solo %1 registros de datos: demasiado corto para un recorrido</translation>
    </message>
    <message>
        <source>no importer for files of type &quot;%1&quot;</source>
        <translation>no hay importador para archivos del tipo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>no existe el archivo o la carpeta</translation>
    </message>
    <message>
        <source>No file was found to import.</source>
        <translation>No se encontró ningún archivo para importar.</translation>
    </message>
    <message>
        <source>No folder of the rider or of its seasons has room for this trip.</source>
        <translation>Ni la carpeta del ciclista ni ninguna de sus temporadas tiene sitio para esta salida.</translation>
    </message>
    <message>
        <source>The file changed while it was imported.</source>
        <translation>El archivo cambió mientras se importaba.</translation>
    </message>
    <message>
        <source>not a ride file (left out)</source>
        <translation>no es un archivo de salida (omitido)</translation>
    </message>
</context>
<context>
    <name>vx::ImportAllTexts</name>
    <message>
        <source>%1: gespeichert als %2 in %3</source>
        <translation>%1: guardado como %2 en %3</translation>
    </message>
    <message>
        <source>%1: würde gespeichert als %2 in %3</source>
        <translation>%1: se guardaría como %2 en %3</translation>
    </message>
    <message>
        <source>%1: schon gespeichert als %2</source>
        <translation>%1: ya guardado como %2</translation>
    </message>
    <message>
        <source>%1: abgelehnt: %2</source>
        <translation>%1: rechazado: %2</translation>
    </message>
    <message>
        <source>%1: nicht mehr gelesen (abgebrochen)</source>
        <translation>%1: no leído (cancelado)</translation>
    </message>
</context>
<context>
    <name>vx::ImportWindow</name>
    <message>
        <source>Rad Leistung</source>
        <translation>Bici potencia</translation>
    </message>
    <message>
        <source>Trainingsbereiche Leistung</source>
        <translation>zonas de entrenamiento potencia</translation>
    </message>
    <message>
        <source>Rad Puls</source>
        <translation>Bici pulso</translation>
    </message>
    <message>
        <source>Trainingsbereiche Puls (Rad)</source>
        <translation>zonas de entrenamiento pulso (bici)</translation>
    </message>
    <message>
        <source>Laufen</source>
        <translation>Correr</translation>
    </message>
    <message>
        <source>Trainingsbereiche Puls (Laufen)</source>
        <translation>zonas de entrenamiento pulso (correr)</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>BITTE WARTEN</source>
        <translation>ESPERE POR FAVOR</translation>
    </message>
</context>
<context>
    <name>vx::PowerModelPresets</name>
    <message>
        <source>MT- BIKE</source>
        <translation>BICI DE MONTAÑA</translation>
    </message>
    <message>
        <source>CROSSBIKE</source>
        <translation>BICI CROSS</translation>
    </message>
    <message>
        <source>Rennrad Lenkerhaltung (oben)</source>
        <translation>Bici de carretera, manos arriba</translation>
    </message>
    <message>
        <source>Rennrad Lenkerhaltung (miite)</source>
        <translation>Bici de carretera, manos en las manetas</translation>
    </message>
    <message>
        <source>Rennrad Lenkerhaltung (unten)</source>
        <translation>Bici de carretera, manos abajo</translation>
    </message>
    <message>
        <source>Triatlon-Rad</source>
        <translation>Bici de triatlón</translation>
    </message>
    <message>
        <source>Rennrad SUPERMANN</source>
        <translation>Bici de carretera posición SUPERMAN</translation>
    </message>
    <message>
        <source>schmaler Rennreifen</source>
        <translation>cubierta de carretera estrecha</translation>
    </message>
    <message>
        <source>mittelbreiter HD-Slick</source>
        <translation>slick de alta presión mediano</translation>
    </message>
    <message>
        <source>breiter HD-Slick</source>
        <translation>slick de alta presión ancho</translation>
    </message>
    <message>
        <source>breiter Tourenrefen(Profil)</source>
        <translation>cubierta de paseo ancha (con perfil)</translation>
    </message>
    <message>
        <source>Teldavorn-Gürtelreifen(breit)</source>
        <translation>cubierta Teldavorn con cinturón (ancha)</translation>
    </message>
    <message>
        <source>Stollenreifen 1.75&quot;</source>
        <translation>cubierta de tacos 1.75&quot;</translation>
    </message>
</context>
<context>
    <name>vx::ScanNotice</name>
    <message>
        <source>Nur die ersten %1 von %2 markierten Fahrten</source>
        <translation>Solo los primeros %1 de %2 recorridos marcados</translation>
    </message>
</context>
<context>
    <name>vx::SummaryTexts</name>
    <message>
        <source>Zeit</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Strecke</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Höhendifferenz</source>
        <translation>Diferencia de altitud</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Altitud</translation>
    </message>
    <message>
        <source>Arbeit</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Pulso</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Gesamtstrecke</source>
        <translation>Distancia total</translation>
    </message>
    <message>
        <source>Gewählte Strecke</source>
        <translation>Distancia elegida</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Steigung</source>
        <translation>Pendiente</translation>
    </message>
</context>
<context>
    <name>vx::TForm1</name>
    <message>
        <source>Fahrer</source>
        <translation>Ciclista</translation>
    </message>
    <message>
        <source>Fahrer wählen und Fahrerdaten einstellen</source>
        <translation>Seleccionar ciclista y ajustar sus datos</translation>
    </message>
    <message>
        <source>Tagebuch</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Tagebuch öffnen</source>
        <translation>Abrir diario</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Fahrer- und Radeinstellungen</source>
        <translation>Ajustes de ciclista y bicicleta</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Leer ajustes</translation>
    </message>
    <message>
        <source>Einstellungen laden</source>
        <translation>Descargar ajustes</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Enviar ajustes</translation>
    </message>
    <message>
        <source>Einstellungen senden</source>
        <translation>Enviar ajustes</translation>
    </message>
    <message>
        <source>Kalender</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>kalendarische Darstellung der Trainigsdaten</source>
        <translation>Datos de entrenamiento en vista de calendario</translation>
    </message>
    <message>
        <source>Fahrt laden</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Fahrt laden / mehr mit Rechtsklick</source>
        <translation>Descargar recorrido / más con clic derecho</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Schnittstellentest</source>
        <translation>Prueba de interfaz</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Benutzeranzeige</source>
        <translation>Pantalla de usuario</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Alle Fahrten im Torkon löschen</source>
        <translation>Borrar todos los recorridos del Torkon</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Interrumpir</translation>
    </message>
    <message>
        <source>Farben</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Farben festlegen</source>
        <translation>Definir colores</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation>Seleccionar idioma</translation>
    </message>
    <message>
        <source>Fahrer löschen</source>
        <translation>Borrar ciclista</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Mail-Einstellungen</source>
        <translation>Ajustes de correo</translation>
    </message>
    <message>
        <source>Diagramme</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Diagrammeinstellungen ändern</source>
        <translation>Cambiar ajustes de gráficos</translation>
    </message>
    <message>
        <source>Kalendereinstellungen ändern</source>
        <translation>Cambiar ajustes del calendario</translation>
    </message>
    <message>
        <source>DEO -&gt; Tagebuch</source>
        <translation>DEO -&gt; diario</translation>
    </message>
    <message>
        <source>Deo ins Tagebuch einfügen</source>
        <translation>Insertar Deo en el diario</translation>
    </message>
    <message>
        <source>Vergleich</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Deo zum Vergleich speichern</source>
        <translation>Guardar Deo para comparar</translation>
    </message>
    <message>
        <source>DEO + DEO</source>
        <translation>DEO + DEO</translation>
    </message>
    <message>
        <source>Zwei Fahrten zusammenfügen</source>
        <translation>Unir dos recorridos</translation>
    </message>
    <message>
        <source>Tagebuch -&gt; CSV</source>
        <translation>Diario -&gt; CSV</translation>
    </message>
    <message>
        <source>Ganzes Tagebuch als CSV-Datei exportieren</source>
        <translation>Exportar todo el diario como archivo CSV</translation>
    </message>
    <message>
        <source>CSV -&gt; DEO</source>
        <translation>CSV -&gt; DEO</translation>
    </message>
    <message>
        <source>CSV-Datei in DEO-Datei umwandeln</source>
        <translation>Convertir archivo CSV en archivo DEO</translation>
    </message>
    <message>
        <source>DEO -&gt; CSV</source>
        <translation>DEO -&gt; CSV</translation>
    </message>
    <message>
        <source>DEO-Datei in CSV-Datei umwandeln</source>
        <translation>Convertir archivo DEO en archivo CSV</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit im Torkon stellen</source>
        <translation>Ajustar fecha y hora en el Torkon</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Neue Firmware zum Torkon senden</source>
        <translation>Enviar firmware nueva al Torkon</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>COM-Geschwindigkeit ändern</source>
        <translation>Cambiar la velocidad COM</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source> (keine Quelle gewählt)</source>
        <translation> (ninguna fuente seleccionada)</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Trainingsbereiche festlegen</source>
        <translation>Definir zonas de entrenamiento</translation>
    </message>
    <message>
        <source>Gewicht</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Wollen Sie den Fahrer wirklich löschen?</source>
        <translation>¿Quiere borrar realmente al ciclista?</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Schwellenleistung</source>
        <translation>Potencia umbral</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Altitud</translation>
    </message>
    <message>
        <source>K-Faktor</source>
        <translation>Factor K</translation>
    </message>
    <message>
        <source>Radumfang [mm]</source>
        <translation>Circunferencia [mm]</translation>
    </message>
    <message>
        <source>Gewichtseinheit</source>
        <translation>Unidad de peso</translation>
    </message>
    <message>
        <source>Speicherintervall</source>
        <translation>Intervalo de registro</translation>
    </message>
    <message>
        <source>Zeitanzeige</source>
        <translation>Mostrar hora</translation>
    </message>
    <message>
        <source>Datumsanzeige</source>
        <translation>Mostrar fecha</translation>
    </message>
    <message>
        <source>Strecke</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Rad</source>
        <translation>Bicicleta</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Dämpfung Leistung</source>
        <translation>Amortiguación potencia</translation>
    </message>
    <message>
        <source>Dämpfung Puls</source>
        <translation>Amortiguación pulso</translation>
    </message>
    <message>
        <source>Leistungsanzeige</source>
        <translation>Mostrar potencia</translation>
    </message>
    <message>
        <source>Übernehmen + speichern</source>
        <translation>Aceptar + guardar</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>BITTE WARTEN</source>
        <translation>ESPERE POR FAVOR</translation>
    </message>
    <message>
        <source>Schwelle</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Zeitformat</source>
        <translation>Formato de hora</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Formato de fecha</translation>
    </message>
    <message>
        <source>RÜCKSTELLUNG DER FARBEN</source>
        <translation>RESTABLECER LOS COLORES</translation>
    </message>
    <message>
        <source>ZEICHENFLÄCHE</source>
        <translation>ÁREA DE DIBUJO</translation>
    </message>
    <message>
        <source>POWER</source>
        <translation>POTENCIA</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>PULS</source>
        <translation>PULSO</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCIDAD</translation>
    </message>
    <message>
        <source>HÖHE</source>
        <translation>ALTITUD</translation>
    </message>
    <message>
        <source>GANG</source>
        <translation>MARCHA</translation>
    </message>
    <message>
        <source>TEMPERATUR</source>
        <translation>TEMPERATURA</translation>
    </message>
    <message>
        <source>GITTER</source>
        <translation>REJILLA</translation>
    </message>
    <message>
        <source>T / D - SKALA</source>
        <translation>ESCALA T / D</translation>
    </message>
    <message>
        <source>INTERVALL</source>
        <translation>INTERVALO</translation>
    </message>
    <message>
        <source>LÄUF./SCHWI.</source>
        <translation>CORR./NAT.</translation>
    </message>
    <message>
        <source>STEIGUNG</source>
        <translation>PENDIENTE</translation>
    </message>
    <message>
        <source>Fahrer:</source>
        <translation>Ciclista:</translation>
    </message>
    <message>
        <source>nur vorübergehend angelegt</source>
        <translation>creado solo temporalmente</translation>
    </message>
    <message>
        <source>Es sind keine Fahrten für diesen Fahrer gespeichert!</source>
        <translation>No existen recorridos para este ciclista</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>DEO-Dateien einfügen</source>
        <translation>Insertar archivos DEO</translation>
    </message>
    <message>
        <source>%1 Fahrten eingefügt</source>
        <translation>%1 recorridos insertados</translation>
    </message>
    <message>
        <source>Die Fahrtenliste konnte nicht gespeichert werden:
%1</source>
        <translation>No se pudo guardar la lista de recorridos:
%1</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Bitte einen Fahrer wählen</source>
        <translation>Elija un ciclista</translation>
    </message>
    <message>
        <source>Kein Ordner gewählt</source>
        <translation>Ninguna carpeta elegida</translation>
    </message>
    <message>
        <source>Die Fahrtenliste konnte nicht gespeichert werden</source>
        <translation>No se pudo guardar la lista de recorridos</translation>
    </message>
    <message>
        <source>Bitte nur Zahlen eingeben</source>
        <translation>Introduzca solo números</translation>
    </message>
    <message>
        <source>Die Zonen 1 bis 6 aufsteigend eingeben</source>
        <translation>Introduzca las zonas 1 a 6 de forma ascendente</translation>
    </message>
    <message>
        <source>Zone A von bis eingeben</source>
        <translation>Introduzca la zona A de hasta</translation>
    </message>
    <message>
        <source>Eine Zone entfällt, wenn das Feld leer ist</source>
        <translation>Una zona se omite si el campo está vacío</translation>
    </message>
    <message>
        <source>Die Zonen können mit einem Rechtsklick geändert werden</source>
        <translation>Las zonas se pueden cambiar con un clic derecho</translation>
    </message>
    <message>
        <source>Diese Quelle ist noch nicht verfügbar</source>
        <translation>Esta fuente todavía no está disponible</translation>
    </message>
    <message>
        <source>Die Schwelle muss zwischen %1 und %2 liegen.</source>
        <translation>El umbral debe estar entre %1 y %2.</translation>
    </message>
    <message>
        <source>Bitte mindestens eine Zonengrenze eingeben.</source>
        <translation>Introduzca al menos un límite de zona.</translation>
    </message>
    <message>
        <source>Willkommen! Zuerst unter „Fahrer“ mit „NEW“ einen Namen eingeben; dann holt „Fahrt laden“ die erste Fahrt (Rechtsklick wählt die Quelle), F5 zeigt die Hilfe.</source>
        <translation>¡Bienvenido! Primero introduzca un nombre en «Ciclista» con «NEW»; después «Descargar» trae el primer recorrido (un clic derecho elige la fuente), F5 muestra la ayuda.</translation>
    </message>
    <message>
        <source>Keine Quelle gewählt: mit einem Rechtsklick auf „Fahrt laden“ eine wählen</source>
        <translation>No hay fuente elegida: elija una con un clic derecho en «Descargar»</translation>
    </message>
    <message>
        <source>%1: die Zonengrenze muss zwischen 0 und %2 liegen.</source>
        <translation>%1: el límite de zona debe estar entre 0 y %2.</translation>
    </message>
    <message>
        <source>CSV-Datei in DEO-Datei umwandeln (Strichpunkt; Komma mit Rechtsklick)</source>
        <translation>Convertir archivo CSV en archivo DEO (punto y coma; coma con clic derecho)</translation>
    </message>
    <message>
        <source>Kontrollrechnung</source>
        <translation>Cálculo de control</translation>
    </message>
    <message>
        <source>Geschwindigkeit und Leistung berechnen</source>
        <translation>Calcular velocidad y potencia</translation>
    </message>
    <message>
        <source>%1: bitte einen Wert von %2 bis %3 eingeben</source>
        <translation>%1: introduzca un valor de %2 a %3</translation>
    </message>
    <message>
        <source>DEO -&gt; Tabelle</source>
        <translation>DEO -&gt; CSV simple</translation>
    </message>
    <message>
        <source>DEO-Datei als einfache CSV-Datei für Tabellenkalkulationen (UTF-8, Dezimalpunkt, Kopfzeile mit Einheiten)</source>
        <translation>Archivo DEO como archivo CSV simple para hojas de cálculo (UTF-8, punto decimal, fila de encabezado con unidades)</translation>
    </message>
    <message>
        <source>Der Kalender lässt sich nicht öffnen (Grund unten)</source>
        <translation>El calendario no se puede abrir (motivo abajo)</translation>
    </message>
    <message>
        <source>Ordner/Archiv</source>
        <translation>Carpeta/ZIP</translation>
    </message>
    <message>
        <source>Ordner oder Archiv importieren: alle Fahrtdateien auf einmal</source>
        <translation>Importar una carpeta o un archivo comprimido: todos los ficheros de recorridos a la vez</translation>
    </message>
</context>
<context>
    <name>vx::TForm16</name>
    <message>
        <source>Phasen</source>
        <translation>Fases</translation>
    </message>
    <message>
        <source>Puls über Leistung der Phasen</source>
        <translation>Pulso sobre potencia de las fases</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Puls über Leistung mit drei Regressionen</source>
        <translation>Pulso sobre potencia con tres regresiones</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>Deriva</translation>
    </message>
    <message>
        <source>Verhältnis Puls / Leistung über die Zeit</source>
        <translation>Relación pulso / potencia en el tiempo</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Pulso</translation>
    </message>
    <message>
        <source>Puls Änderungen (Erholung)</source>
        <translation>Cambios de pulso (recuperación)</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Altitud</translation>
    </message>
    <message>
        <source>Höhe ein / aus</source>
        <translation>Altitud sí / no</translation>
    </message>
    <message>
        <source>Maustaste Links Zoom+ Rechts Zoom-</source>
        <translation>Botón izquierdo zoom + / derecho zoom -</translation>
    </message>
    <message>
        <source>Versatz</source>
        <translation>Desfase</translation>
    </message>
    <message>
        <source>Glättung Power</source>
        <translation>Suavizado potencia</translation>
    </message>
    <message>
        <source>Glättung Puls</source>
        <translation>Suavizado pulso</translation>
    </message>
    <message>
        <source>Power   Puls</source>
        <translation>Potencia   Pulso</translation>
    </message>
    <message>
        <source>HR = keine Gerade (zu wenige oder gleiche Werte)</source>
        <translation>HR = sin recta (pocos valores o iguales)</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Keine Leistung über 10 W</source>
        <translation>Ninguna potencia superior a 10 W</translation>
    </message>
    <message>
        <source>Keine Herzfrequenz aufgezeichnet</source>
        <translation>No se registró el pulso</translation>
    </message>
    <message>
        <source>HR / POWER: keine Gerade (zu wenige Phasen)</source>
        <translation>HR / POWER: sin recta (pocas fases)</translation>
    </message>
</context>
<context>
    <name>vx::TForm200</name>
    <message>
        <source>Anzeige 1</source>
        <translation>Pantalla 1</translation>
    </message>
    <message>
        <source>Anzeige 2</source>
        <translation>Pantalla 2</translation>
    </message>
    <message>
        <source>Benutzeranzeige 1</source>
        <translation>Pantalla de usuario 1</translation>
    </message>
    <message>
        <source>Benutzeranzeige 2</source>
        <translation>Pantalla de usuario 2</translation>
    </message>
    <message>
        <source>6 + Uhr</source>
        <translation>6 + reloj</translation>
    </message>
    <message>
        <source>6 + Strecke</source>
        <translation>6 + distancia</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>zurück zur Standardanzeige</source>
        <translation>volver a la pantalla estándar</translation>
    </message>
    <message>
        <source>Torkon-Benutzeranzeige 1</source>
        <translation>Pantalla de usuario 1 del torkon</translation>
    </message>
    <message>
        <source>Torkon-Benutzeranzeige 2</source>
        <translation>Pantalla de usuario 2 del torkon</translation>
    </message>
    <message>
        <source>Torkon-Benutzeranzeige 5</source>
        <translation>Pantalla de usuario 5 del torkon</translation>
    </message>
    <message>
        <source>Torkon-Benutzeranzeige 6</source>
        <translation>Pantalla de usuario 6 del torkon</translation>
    </message>
    <message>
        <source>Torkon-Benutzeranzeige 8 mit Uhr</source>
        <translation>Pantalla de usuario 8 del torkon con reloj</translation>
    </message>
    <message>
        <source>Torkon-Benutzeranzeige 8 mit Strecke</source>
        <translation>Pantalla de usuario 8 del torkon con distancia</translation>
    </message>
    <message>
        <source>Benutzeranzeige zum Torkon senden</source>
        <translation>Enviar la pantalla de usuario al torkon</translation>
    </message>
    <message>
        <source>Torkon suchen und erneut senden</source>
        <translation>Buscar el torkon y enviar de nuevo</translation>
    </message>
    <message>
        <source>COM-Anschlüsse nach dem Torkon absuchen</source>
        <translation>Buscar el torkon en los puertos COM</translation>
    </message>
    <message>
        <source>Position ▶</source>
        <translation>Posición ▶</translation>
    </message>
    <message>
        <source>NÄCHSTE POSITION</source>
        <translation>POSICIÓN SIGUIENTE</translation>
    </message>
    <message>
        <source>Wert ▲ / ▼</source>
        <translation>Valor ▲ / ▼</translation>
    </message>
    <message>
        <source>NÄCHSTER WERT (Rechtsklick: voriger Wert)</source>
        <translation>VALOR SIGUIENTE (clic derecho: valor anterior)</translation>
    </message>
    <message>
        <source> Übertragung OK</source>
        <translation> Transferencia OK</translation>
    </message>
    <message>
        <source>torkon schläft ???</source>
        <translation>¿¿¿ torkon dormido ???</translation>
    </message>
    <message>
        <source> Keine Antwort, die Anzeige ist nicht bestätigt</source>
        <translation> Sin respuesta, la pantalla no está confirmada</translation>
    </message>
    <message>
        <source> Der Torkon hat die Anzeige abgelehnt</source>
        <translation> El torkon rechazó la pantalla</translation>
    </message>
    <message>
        <source> Senden fehlgeschlagen</source>
        <translation> Error al enviar</translation>
    </message>
    <message>
        <source>Diese Anzeige kann nicht gesendet werden</source>
        <translation>Esta pantalla no se puede enviar</translation>
    </message>
</context>
<context>
    <name>vx::TForm3</name>
    <message>
        <source>Datum / Zeit</source>
        <translation>Fecha / Hora</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Strecke</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source> Leistung 1</source>
        <translation> Potencia 1</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Pulso</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Geschw.</source>
        <translation>Veloc.</translation>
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
        <translation>Trabajo</translation>
    </message>
    <message>
        <source> Leistung 2</source>
        <translation> Potencia 2</translation>
    </message>
    <message>
        <source>Kommentar2</source>
        <translation>Comentario2</translation>
    </message>
    <message>
        <source>Gewicht</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Tagebuch</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>kein Kommentar</source>
        <translation>sin comentario</translation>
    </message>
    <message>
        <source>Gesamtzeit</source>
        <translation>Tiempo total</translation>
    </message>
    <message>
        <source>Alle Fahrten wählen</source>
        <translation>Seleccionar todos los recorridos</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Anfangsdatum anklicken</source>
        <translation>clic en fecha inicial</translation>
    </message>
    <message>
        <source>Enddatum anklicken</source>
        <translation>clic en fecha final</translation>
    </message>
    <message>
        <source>Sortieren auf- oder abwärts (rechte Maustaste)</source>
        <translation>Ordenar ascendente o descendente (botón derecho)</translation>
    </message>
    <message>
        <source>Wollen Sie die Fahrt wirklich löschen?</source>
        <translation>¿Quiere borrar el recorrido?</translation>
    </message>
    <message>
        <source>Es wurden keine 2 Fahrten markiert</source>
        <translation>Favor de seleccionar dos recorridos</translation>
    </message>
    <message>
        <source>Speicherintervalle ungleich</source>
        <translation>Ritmo de registro diferente</translation>
    </message>
    <message>
        <source>Puls Aufzeichnung fehlerhaft</source>
        <translation>Fallo de señal de pulso</translation>
    </message>
    <message>
        <source>Bitte eine oder mehrere Fahrten markieren</source>
        <translation>Seleccione uno o más recorridos</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Fahrt als Grafik zeigen</source>
        <translation>Mostrar recorrido como gráfico</translation>
    </message>
    <message>
        <source>Zahlen</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Fahrt numerisch zeigen</source>
        <translation>Mostrar recorrido en números</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Vergleich</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>2 Fahrten grafisch vergleichen</source>
        <translation>Comparar 2 recorridos en gráfico</translation>
    </message>
    <message>
        <source>P/RPM</source>
        <translation>P/RPM</translation>
    </message>
    <message>
        <source>Leistung/RPM Leistung/Geschwindigkeit analysieren</source>
        <translation>Analizar potencia/RPM potencia/velocidad</translation>
    </message>
    <message>
        <source>P/HF</source>
        <translation>P/FC</translation>
    </message>
    <message>
        <source>Analyse Leistung - Puls</source>
        <translation>Análisis potencia - pulso</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Fahrt löschen</source>
        <translation>Borrar recorrido</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Dateneingabe für Läufer/Schwimmer</source>
        <translation>Entrada de datos para corredores/nadadores</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Sortieren A-Z</source>
        <translation>Ordenar A-Z</translation>
    </message>
    <message>
        <source>Sortieren Z-A</source>
        <translation>Ordenar Z-A</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Laufen</source>
        <translation>Correr</translation>
    </message>
    <message>
        <source>Schwimmen</source>
        <translation>Natación</translation>
    </message>
    <message>
        <source>Rad</source>
        <translation>Bicicleta</translation>
    </message>
    <message>
        <source>Ski</source>
        <translation>Esquí</translation>
    </message>
    <message>
        <source>Sonstiges</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>BITTE WARTEN</source>
        <translation>ESPERE POR FAVOR</translation>
    </message>
    <message>
        <source>Bitte nur Zahlen eingeben</source>
        <translation>Introduzca solo números</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Estadística</translation>
    </message>
    <message>
        <source>Statistik in Zahlen und Grafik für markierte Fahrten</source>
        <translation>Estadística en datos y gráfico de los recorridos marcados</translation>
    </message>
    <message>
        <source>P-Dauer</source>
        <translation>P-duración</translation>
    </message>
    <message>
        <source>Dauer der Leistung</source>
        <translation>Duración de la potencia</translation>
    </message>
    <message>
        <source>P-Profil</source>
        <translation>P-perfil</translation>
    </message>
    <message>
        <source>Leistungsprofil</source>
        <translation>Perfil de potencia</translation>
    </message>
    <message>
        <source>Zonen</source>
        <translation>Zonas</translation>
    </message>
    <message>
        <source>Statistik Trainingszonen</source>
        <translation>Estadística de zonas de entrenamiento</translation>
    </message>
    <message>
        <source>BLOCK 1 WÄHLEN</source>
        <translation>SELECCIONAR BLOQUE 1</translation>
    </message>
    <message>
        <source>BLOCK 2 WÄHLEN</source>
        <translation>SELECCIONAR BLOQUE 2</translation>
    </message>
    <message>
        <source>Bitte 2 Fahrten wählen</source>
        <translation>Por favor seleccione 2 recorridos</translation>
    </message>
    <message>
        <source>Steigung</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Steigung mit Leistung, Puls, ... analysieren</source>
        <translation>Analizar la pendiente con potencia, pulso, ...</translation>
    </message>
    <message>
        <source>Nur für Radfahrten mit Leistung</source>
        <translation>Solo para recorridos en bicicleta con potencia</translation>
    </message>
    <message>
        <source>Auswertung Fahrt / Diagramme mit Rechtsklick</source>
        <translation>Resumen del recorrido / gráficos con clic derecho</translation>
    </message>
    <message>
        <source>DEO + DEO</source>
        <translation>DEO + DEO</translation>
    </message>
    <message>
        <source>Zwei Fahrten zusammenfügen</source>
        <translation>Unir dos recorridos</translation>
    </message>
    <message>
        <source>Sammlung</source>
        <translation>Colección</translation>
    </message>
    <message>
        <source>Deo zum Vergleich speichern</source>
        <translation>Guardar Deo para comparar</translation>
    </message>
    <message>
        <source>Die Deo-Dateien wurden zusammengefügt</source>
        <translation>Los archivos Deo se han unido</translation>
    </message>
    <message>
        <source>Die zweite Fahrt wurde aus dem Tagebuch gelöscht</source>
        <translation>El segundo recorrido se ha borrado del diario</translation>
    </message>
    <message>
        <source>Die zusammengefügte Fahrt ist jetzt in der Tabelle zu sehen</source>
        <translation>Ahora puede ver el recorrido unido en la tabla de datos</translation>
    </message>
    <message>
        <source>Die Deo-Datei wurde im Vergleichsordner gespeichert</source>
        <translation>El archivo Deo se ha guardado en la carpeta de comparación</translation>
    </message>
    <message>
        <source>Zum Ansehen in diesen Ordner wechseln</source>
        <translation>Para verlo, cambie a esta carpeta</translation>
    </message>
    <message>
        <source>%1 von %2 Fahrten kopiert</source>
        <translation>%1 de %2 recorridos copiados</translation>
    </message>
    <message>
        <source>Diese Fahrten sind schon im Vergleichsordner</source>
        <translation>Estos recorridos ya están en la carpeta de comparación</translation>
    </message>
    <message>
        <source>Statistik -&gt; CSV</source>
        <translation>Estadística -&gt; CSV</translation>
    </message>
    <message>
        <source>Statistik in Zahlen und Grafik für markierte Fahrten (Rechtsklick: CSV)</source>
        <translation>Estadística en datos y gráfico de los recorridos marcados (clic derecho: CSV)</translation>
    </message>
    <message>
        <source>DEO -&gt; CSV</source>
        <translation>DEO -&gt; CSV</translation>
    </message>
    <message>
        <source>DEO-Datei in CSV-Datei umwandeln</source>
        <translation>Convertir archivo DEO en archivo CSV</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>DEO -&gt; WKO-CSV</source>
        <translation>DEO -&gt; WKO-CSV</translation>
    </message>
    <message>
        <source>Die Datei kann nicht geschrieben werden: %1</source>
        <translation>No se puede escribir el archivo: %1</translation>
    </message>
    <message>
        <source>Tagebuch als CSV-Datei gespeichert: %1</source>
        <translation>Diario guardado como archivo CSV: %1</translation>
    </message>
    <message>
        <source>Deo-Datei wurde in eine CSV-Datei umgewandelt</source>
        <translation>El archivo DEO se convirtió en un archivo CSV</translation>
    </message>
    <message>
        <source>CSV-Datei wurde im Fahrerordner gespeichert</source>
        <translation>El archivo CSV se guardó en la carpeta del ciclista</translation>
    </message>
    <message>
        <source>%1 Fahrten konnten nicht umgewandelt werden</source>
        <translation>%1 recorridos no se pudieron convertir</translation>
    </message>
    <message>
        <source>Markierte Fahrten werden gesendet</source>
        <translation>Se enviarán los viajes marcados</translation>
    </message>
    <message>
        <source>DEO -&gt; Tabelle</source>
        <translation>DEO -&gt; CSV simple</translation>
    </message>
    <message numerus="yes">
        <source>%n Fahrten gefunden</source>
        <translation>
            <numerusform>%n recorrido encontrado</numerusform>
            <numerusform>%n recorridos encontrados</numerusform>
        </translation>
    </message>
    <message>
        <source>Hauptfenster</source>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>Tagebuch schließen, zurück zum Hauptfenster</source>
        <translation>Cerrar el diario, volver a la ventana principal</translation>
    </message>
    <message>
        <source>POWER</source>
        <translation>POTENCIA</translation>
    </message>
    <message>
        <source>PULS RAD</source>
        <translation>PULSO BICI</translation>
    </message>
    <message>
        <source>PULS LAUFEN</source>
        <translation>PULSO CARRERA</translation>
    </message>
</context>
<context>
    <name>vx::TForm30</name>
    <message>
        <source>Strecke</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Skala (Zeit/Strecke)</source>
        <translation>Escala (tiempo/distancia)</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Alles</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Ganze Fahrt zeigen</source>
        <translation>Mostrar todo el recorrido</translation>
    </message>
    <message>
        <source>Seite zurück</source>
        <translation>Página atrás</translation>
    </message>
    <message>
        <source>Seite vor</source>
        <translation>Página adelante</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Linke Maustaste vergrößern / rechte verkleinern</source>
        <translation>Botón izquierdo ampliar / derecho reducir</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Zoom wählbar</source>
        <translation>Zoom seleccionable</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Abschnitt</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Auswertung Abschnitt</source>
        <translation>Resumen de la sección</translation>
    </message>
    <message>
        <source>Sortiert</source>
        <translation>Ordenado</translation>
    </message>
    <message>
        <source>Sortiert Leistung, RPM, Geschwindigkeit, Puls</source>
        <translation>Potencia, RPM, velocidad, pulso ordenados</translation>
    </message>
    <message>
        <source>P/HF</source>
        <translation>P/FC</translation>
    </message>
    <message>
        <source>Leistung / Puls</source>
        <translation>Potencia / pulso</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Gang</source>
        <translation>Marcha</translation>
    </message>
    <message>
        <source>Geschwindigkeit/RPM (gewählter Gang)</source>
        <translation>Velocidad/RPM (marcha elegida)</translation>
    </message>
    <message>
        <source>Pausen</source>
        <translation>Paradas</translation>
    </message>
    <message>
        <source>Pausen zeigen</source>
        <translation>Mostrar paradas</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Temperatur zeigen</source>
        <translation>Mostrar temperatura</translation>
    </message>
    <message>
        <source>Intervall</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Intervalle zeigen</source>
        <translation>Mostrar intervalos</translation>
    </message>
    <message>
        <source>Zonen</source>
        <translation>Zonas</translation>
    </message>
    <message>
        <source>Schwelle zeigen</source>
        <translation>Mostrar umbral</translation>
    </message>
    <message>
        <source>Drehm.</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Drehmoment [Nm] / Rechtsklick % Leistung rechts</source>
        <translation>par [Nm] / clic derecho % potencia derecha</translation>
    </message>
    <message>
        <source>Steigung</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Steigung zeigen (15 Datensätze)</source>
        <translation>Mostrar pendiente (15 datos)</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Lupe / mehr mit Rechtsklick</source>
        <translation>Lupa / más con clic derecho</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Daten als Tabelle zeigen</source>
        <translation>Mostrar datos como tabla</translation>
    </message>
    <message>
        <source>Tagebuch</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Tagebuch, um eine Fahrt zu wählen</source>
        <translation>Diario para elegir recorrido</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Eine andere DEO-Datei laden</source>
        <translation>Cargar otro archivo DEO</translation>
    </message>
    <message>
        <source>Kalender</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source> (noch nicht verfügbar)</source>
        <translation> (todavía no disponible)</translation>
    </message>
    <message>
        <source>Leistung</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Pulso</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Altitud</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Steigrate</source>
        <translation>Ritmo de ascenso</translation>
    </message>
    <message>
        <source>Drehmoment [Nm]</source>
        <translation>Par [Nm]</translation>
    </message>
    <message>
        <source>Zeigen / verbergen, Skalierung + Glättung</source>
        <translation>Mostrar / ocultar, escala + suavizado</translation>
    </message>
    <message>
        <source>sichtbar</source>
        <translation>visible</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>Linie 1</source>
        <translation>Línea 1</translation>
    </message>
    <message>
        <source>Linie 2</source>
        <translation>Línea 2</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Einstellungen als Standard übernehmen</source>
        <translation>Aplicar ajustes como predeterminados</translation>
    </message>
    <message>
        <source>Arbeit</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Steigung zeigen (30 Datensätze)</source>
        <translation>Mostrar pendiente (30 datos)</translation>
    </message>
    <message>
        <source>Steigung zeigen (60 Datensätze)</source>
        <translation>Mostrar pendiente (60 datos)</translation>
    </message>
    <message>
        <source>Kraft suchen</source>
        <translation>Buscar fuerza</translation>
    </message>
    <message>
        <source>Max. Zeit ohne RPM-Pause</source>
        <translation>Tiempo máx. sin pausa de RPM</translation>
    </message>
    <message>
        <source>Start %1-Intervall</source>
        <translation>Inicio intervalo %1</translation>
    </message>
    <message>
        <source>Kein %1-Intervall</source>
        <translation>Ningún intervalo %1</translation>
    </message>
    <message>
        <source>Keine weiteren %1-Intervalle</source>
        <translation>No hay más intervalos %1</translation>
    </message>
    <message>
        <source>Auswertung Fahrt / Statistik im Tagebuch mit Rechtsklick</source>
        <translation>Resumen del recorrido / estadística en el diario con clic derecho</translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Lupe mit Leistungsmodell</source>
        <translation>Lupa con modelo de potencia</translation>
    </message>
    <message>
        <source>Clip 1</source>
        <translation>Clip 1</translation>
    </message>
    <message>
        <source>Abschnitt zum Vergleich speichern</source>
        <translation>Guardar el tramo para comparar</translation>
    </message>
    <message>
        <source>Clip 2</source>
        <translation>Clip 2</translation>
    </message>
    <message>
        <source>Vergleich</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Clip1 mit Clip2 vergleichen</source>
        <translation>Comparar Clip1 con Clip2</translation>
    </message>
    <message>
        <source>Analyse Leistung - Puls</source>
        <translation>Análisis potencia - pulso</translation>
    </message>
    <message>
        <source>Kontrolle</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Abschnitt zur Kontrollrechnung</source>
        <translation>Tramo al cálculo de control</translation>
    </message>
    <message>
        <source> / Rechtsklick: berechnete Leistung</source>
        <translation> / clic derecho: potencia calculada</translation>
    </message>
    <message>
        <source>Abschnitt als Intervall festlegen</source>
        <translation>Fijar el tramo como intervalo</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Metros</translation>
    </message>
    <message>
        <source>ZEIGEN</source>
        <translation>MOSTRAR</translation>
    </message>
    <message>
        <source>ANFANG DER FAHRT ZEIGEN</source>
        <translation>MOSTRAR INICIO DEL RECORRIDO</translation>
    </message>
    <message>
        <source>TEIL DER FAHRT ZEIGEN</source>
        <translation>MOSTRAR PARTE DEL RECORRIDO</translation>
    </message>
    <message>
        <source>ENDE DER FAHRT ZEIGEN</source>
        <translation>MOSTRAR FINAL DEL RECORRIDO</translation>
    </message>
    <message>
        <source>Ein Clip braucht mindestens 5 Datensätze.</source>
        <translation>Un clip necesita al menos 5 registros.</translation>
    </message>
    <message>
        <source>%1 kann nicht geöffnet werden.</source>
        <translation>%1 no se puede abrir.</translation>
    </message>
    <message>
        <source>%1 ist beschädigt.</source>
        <translation>%1 está dañado.</translation>
    </message>
    <message>
        <source>%1 ist zu kurz: ein Clip für den Vergleich braucht mindestens %2 Datensätze.</source>
        <translation>%1 es demasiado corto: un clip para la comparación necesita al menos %2 registros.</translation>
    </message>
    <message>
        <source>Fahrt laden</source>
        <translation>Cargar recorrido</translation>
    </message>
    <message>
        <source>DEO-Dateien (*.DEO *.deo)</source>
        <translation>Archivos DEO (*.DEO *.deo)</translation>
    </message>
    <message>
        <source>Die Fahrt hat weniger als %1 Datensätze.</source>
        <translation>El recorrido tiene menos de %1 registros.</translation>
    </message>
    <message>
        <source>Die Zeitstempel der Fahrt ergeben keinen Messabstand.</source>
        <translation>Las marcas de tiempo del recorrido no dan ningún intervalo de muestreo.</translation>
    </message>
    <message>
        <source>Die Datei ist keine lesbare Fahrt.</source>
        <translation>El archivo no es un recorrido legible.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Zahl von Metern; bitte eine Zahl eingeben.</source>
        <translation>&quot;%1&quot; no es un número de metros; introduzca un número.</translation>
    </message>
</context>
<context>
    <name>vx::TForm31</name>
    <message>
        <source>Strecke</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Skala (Zeit/Strecke)</source>
        <translation>Escala (tiempo/distancia)</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Alles</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Ganze Fahrt zeigen</source>
        <translation>Mostrar todo el recorrido</translation>
    </message>
    <message>
        <source>Seite zurück</source>
        <translation>Página atrás</translation>
    </message>
    <message>
        <source>Seite vor</source>
        <translation>Página adelante</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Vergrößern ( - )</source>
        <translation>Ampliar ( - )</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Zoom wählbar</source>
        <translation>Zoom seleccionable</translation>
    </message>
    <message>
        <source>Parameter wechseln, rot-grün + blau-gelb</source>
        <translation>Cambiar parámetros, rojo-verde + azul-amarillo</translation>
    </message>
    <message>
        <source>Rot-Grün</source>
        <translation>Rojo-verde</translation>
    </message>
    <message>
        <source>Blau-Gelb</source>
        <translation>Azul-amarillo</translation>
    </message>
    <message>
        <source>Leistung</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Leistung vergleichen</source>
        <translation>Comparar potencia</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Pulso</translation>
    </message>
    <message>
        <source>Puls vergleichen</source>
        <translation>Comparar pulso</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>RPM vergleichen</source>
        <translation>Comparar RPM</translation>
    </message>
    <message>
        <source>Geschw.</source>
        <translation>Veloc.</translation>
    </message>
    <message>
        <source>Geschwindigkeit vergleichen</source>
        <translation>Comparar velocidad</translation>
    </message>
    <message>
        <source>Gang</source>
        <translation>Marcha</translation>
    </message>
    <message>
        <source>Gänge vergleichen</source>
        <translation>Comparar marchas</translation>
    </message>
    <message>
        <source>Steigrate</source>
        <translation>Ritmo de ascenso</translation>
    </message>
    <message>
        <source>Steigrate vergleichen</source>
        <translation>Comparar velocidad de ascenso</translation>
    </message>
    <message>
        <source>Drehm.</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Drehmoment vergleichen</source>
        <translation>Comparar par</translation>
    </message>
    <message>
        <source>Pausen</source>
        <translation>Paradas</translation>
    </message>
    <message>
        <source>Pausen zeigen</source>
        <translation>Mostrar paradas</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Temperatur zeigen</source>
        <translation>Mostrar temperatura</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Auswertung Fahrt</source>
        <translation>Resumen del recorrido</translation>
    </message>
    <message>
        <source>Abschnitt</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Auswertung Abschnitt</source>
        <translation>Resumen de la sección</translation>
    </message>
    <message>
        <source>Sortiert</source>
        <translation>Ordenado</translation>
    </message>
    <message>
        <source>Sortiert Leistung, RPM, Geschwindigkeit, Puls</source>
        <translation>Potencia, RPM, velocidad, pulso ordenados</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Altitud</translation>
    </message>
    <message>
        <source>Drehmoment [Nm]</source>
        <translation>Par [Nm]</translation>
    </message>
    <message>
        <source>Skalierung + Glättung / Rechtsklick: sortierte Anzeige oder Höhe</source>
        <translation>Escala + suavizado / clic derecho: visualización ordenada o altitud</translation>
    </message>
    <message>
        <source>delta T2</source>
        <translation>delta T2</translation>
    </message>
    <message>
        <source>Speicherintervalle ungleich</source>
        <translation>Ritmo de registro diferente</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine ganze Zahl von Sekunden; die Verschiebung bleibt %2 s.</source>
        <translation>&quot;%1&quot; no es un número entero de segundos; el desplazamiento sigue en %2 s.</translation>
    </message>
</context>
<context>
    <name>vx::TForm33</name>
    <message>
        <source>Kalender</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>KW</source>
        <translation>SEM</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Woche</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Montag</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Ansicht%1</source>
        <translation>Vista%1</translation>
    </message>
    <message>
        <source>Diagramme</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Diagramme zeigen</source>
        <translation>Mostrar gráficos</translation>
    </message>
    <message>
        <source>Sportart</source>
        <translation>Deporte</translation>
    </message>
    <message>
        <source>Auswertung  Rad (Leistung)</source>
        <translation>Análisis  bici (potencia)</translation>
    </message>
    <message>
        <source>Auswertung  Rad (Puls)</source>
        <translation>Análisis  bici (pulso)</translation>
    </message>
    <message>
        <source>Auswertung  Lauf (Puls)</source>
        <translation>Análisis  carrera (pulso)</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Fahrzeit          Strecke</source>
        <translation>Tiempo            distancia</translation>
    </message>
    <message>
        <source>TSS™              IF™</source>
        <translation>TSS™              IF™</translation>
    </message>
    <message>
        <source>RPM               Geschwindigkeit</source>
        <translation>RPM               velocidad</translation>
    </message>
    <message>
        <source>RPM               Puls</source>
        <translation>RPM               pulso</translation>
    </message>
    <message>
        <source>Höhenmeter        Temperatur</source>
        <translation>Desnivel          temperatura</translation>
    </message>
    <message>
        <source>Leistung ohne Null / mit Null</source>
        <translation>Potencia sin cero / con cero</translation>
    </message>
    <message>
        <source>NP™[W]</source>
        <translation>NP™[W]</translation>
    </message>
    <message>
        <source>Leistung ohne Null [W]</source>
        <translation>Potencia sin cero [W]</translation>
    </message>
    <message>
        <source>Leistung mit Null [W]</source>
        <translation>Potencia con cero [W]</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Pulso</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Arbeit</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Fahrzeit</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Strecke</source>
        <translation>Distancia</translation>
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
        <translation>Desnivel</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>NP™/Gewicht [W/kg]</source>
        <translation>NP™/Peso [W/kg]</translation>
    </message>
</context>
<context>
    <name>vx::TForm34</name>
    <message>
        <source>Gesamtzeit</source>
        <translation>Tiempo total</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>LS 5 s - 20 min</source>
        <translation>PP 5 seg - 20 min</translation>
    </message>
    <message>
        <source>Leistung</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Leistung [W]</source>
        <translation>Potencia [W]</translation>
    </message>
    <message>
        <source>Pulsverteilung</source>
        <translation>Distribución del pulso</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Pulso</translation>
    </message>
    <message>
        <source>Geschwindigkeitsverteilung</source>
        <translation>Distribución de la velocidad</translation>
    </message>
    <message>
        <source>Geschw.</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Trittfrequenzverteilung</source>
        <translation>Distribución de la cadencia</translation>
    </message>
    <message>
        <source>Diagramm vergrößern / zurück</source>
        <translation>Ampliar gráfico / restaurar</translation>
    </message>
    <message>
        <source>Achsenmaximum, Eingabetaste übernimmt</source>
        <translation>Máximo del eje, Intro aplica</translation>
    </message>
    <message>
        <source>Diagramme</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Strecke</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine positive Zahl; die Achse bleibt, wie sie war.</source>
        <translation>&quot;%1&quot; no es un número positivo; el eje queda como estaba.</translation>
    </message>
</context>
<context>
    <name>vx::TForm35</name>
    <message>
        <source>Strecke</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Leistung</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Höhenmeter</source>
        <translation>Desnivel</translation>
    </message>
    <message>
        <source>Trittfrequenz</source>
        <translation>Cadencia</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Pulso</translation>
    </message>
    <message>
        <source>Arbeit</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Diagramm vergrößern</source>
        <translation>Ampliar el gráfico</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Forma física</translation>
    </message>
    <message>
        <source>Fitness, Ermüdung und Form</source>
        <translation>Forma física, fatiga y frescura</translation>
    </message>
    <message>
        <source>Diagramm %1</source>
        <translation>Gráfico %1</translation>
    </message>
    <message>
        <source>absolut</source>
        <translation>absoluto</translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation>porcentaje</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Fitness (CTL)</source>
        <translation>Forma física (CTL)</translation>
    </message>
    <message>
        <source>Ermüdung (ATL)</source>
        <translation>Fatiga (ATL)</translation>
    </message>
    <message>
        <source>Form (TSB)</source>
        <translation>Frescura (TSB)</translation>
    </message>
    <message>
        <source>Fitness, Ermüdung und Form von %1 bis %2</source>
        <translation>Forma física, fatiga y frescura del %1 al %2</translation>
    </message>
    <message>
        <source>Auswertung von %1 bis %2</source>
        <translation>Análisis del %1 al %2</translation>
    </message>
    <message>
        <source>Keine Fahrten mit TSS™</source>
        <translation>Ningún recorrido con TSS™</translation>
    </message>
    <message>
        <source>%1   TSS™ %2   Fitness (CTL) %3   Ermüdung (ATL) %4   Form (TSB) %5</source>
        <translation>%1   TSS™ %2   Forma física (CTL) %3   Fatiga (ATL) %4   Frescura (TSB) %5</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine positive Zahl; die Achse bleibt, wie sie war.</source>
        <translation>&quot;%1&quot; no es un número positivo; el eje queda como estaba.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist weder eine positive Zahl von Minuten noch eine Geschwindigkeit mit S; die Achse bleibt, wie sie war.</source>
        <translation>&quot;%1&quot; no es ni un número positivo de minutos ni una velocidad con S; el eje queda como estaba.</translation>
    </message>
</context>
<context>
    <name>vx::TForm4</name>
    <message>
        <source>Summen</source>
        <translation>Totales</translation>
    </message>
    <message>
        <source>Leistung</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Strecke</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Zonen</source>
        <translation>Zonas</translation>
    </message>
    <message>
        <source>Rechte Maustaste: Leistungsspitzen</source>
        <translation>Botón derecho: picos de potencia</translation>
    </message>
    <message>
        <source>Auswertung von %1 bis %2</source>
        <translation>Análisis de %1 a %2</translation>
    </message>
    <message>
        <source>Anzahl Fahrten</source>
        <translation>Número de recorridos</translation>
    </message>
    <message>
        <source>Anzahl Einheiten</source>
        <translation>Número de sesiones</translation>
    </message>
    <message>
        <source>Leistung [W/kg]</source>
        <translation>Potencia [W/kg]</translation>
    </message>
    <message>
        <source>Leistung [W]</source>
        <translation>Potencia [W]</translation>
    </message>
    <message>
        <source>Leistung </source>
        <translation>Potencia </translation>
    </message>
    <message>
        <source>Leistung 1 (ohne 0 W)</source>
        <translation>Potencia 1 (sin 0 W)</translation>
    </message>
    <message>
        <source>Leistung 2 (mit 0 W)</source>
        <translation>Potencia 2 (con 0 W)</translation>
    </message>
    <message>
        <source>Leistung [W],   Puls [1/min],   TSS™</source>
        <translation>Potencia [W],   FC [1/min],   TSS™</translation>
    </message>
    <message>
        <source>Kumulierte Höhe</source>
        <translation>Altitud acumulada</translation>
    </message>
    <message>
        <source>Anteil Trainingszonen</source>
        <translation>porción de zonas de entrenamiento</translation>
    </message>
    <message>
        <source>Leistungsspitze [Watt/kg]</source>
        <translation>Pico de potencia [Watt/kg]</translation>
    </message>
    <message>
        <source>Leistungsspitze [Watt]</source>
        <translation>Pico de potencia [Watt]</translation>
    </message>
    <message>
        <source>Trainingszonen Leistung</source>
        <translation>zonas de entrenamiento potencia</translation>
    </message>
    <message>
        <source>Trainingszonen Puls (Rad)</source>
        <translation>zonas de entrenamiento FC (bici)</translation>
    </message>
    <message>
        <source>Trainingszonen Puls (Lauf)</source>
        <translation>zonas de entrenamiento FC (carrera)</translation>
    </message>
    <message>
        <source>Anteil in %</source>
        <translation>Porción en %</translation>
    </message>
    <message>
        <source>Alle Zeiten</source>
        <translation>Todo el tiempo</translation>
    </message>
    <message>
        <source>Langzeit</source>
        <translation>Largo plazo</translation>
    </message>
    <message>
        <source>In dieser Version nicht verfügbar</source>
        <translation>No disponible en esta versión</translation>
    </message>
    <message>
        <source>Zeit über jedem Wert von Leistung, Puls, Geschwindigkeit, RPM</source>
        <translation>Tiempo en o por encima de cada valor de potencia, pulso, velocidad, RPM</translation>
    </message>
    <message>
        <source>Langzeitdiagramme der markierten Fahrten</source>
        <translation>Gráficos a largo plazo de los recorridos marcados</translation>
    </message>
    <message>
        <source>Leistung (mit/ohne 0 W)</source>
        <translation>Potencia (con/sin 0 W)</translation>
    </message>
</context>
<context>
    <name>vx::TForm40</name>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>HR</source>
        <translation>FC</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitud</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Zelle</source>
        <translation>Celda</translation>
    </message>
    <message>
        <source>Einzelne Zelle ändern</source>
        <translation>Cambiar una celda</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Datenbereich ändern</source>
        <translation>Cambiar un rango de datos</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Maximum wählen</source>
        <translation>Ir al máximo</translation>
    </message>
    <message>
        <source>Set INT %1 </source>
        <translation>Set INT %1 </translation>
    </message>
    <message>
        <source>Intervall setzen</source>
        <translation>Marcar intervalo</translation>
    </message>
    <message>
        <source>Gewicht/Schwelle</source>
        <translation>Peso/umbral</translation>
    </message>
    <message>
        <source>Trainingszonen und Gewicht der Fahrt ändern</source>
        <translation>Cambiar zonas de entrenamiento y peso del recorrido</translation>
    </message>
    <message>
        <source>Puls korrigieren</source>
        <translation>Corregir FC</translation>
    </message>
    <message>
        <source>Automatische Pulskorrektur (rechte Maustaste: zu den Fehlern)</source>
        <translation>Corrección automática de la FC (botón derecho: ir a los errores)</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Ende des Bereichs wählen</source>
        <translation>Elija el final del rango</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Gewicht [lbs]</source>
        <translation>Peso [lbs]</translation>
    </message>
    <message>
        <source>Gewicht [kg]</source>
        <translation>Peso [kg]</translation>
    </message>
    <message>
        <source>Wert der Schwellenleistung</source>
        <translation>Valor de la potencia umbral</translation>
    </message>
    <message>
        <source>Wert der Schwellen-Herzfrequenz</source>
        <translation>Valor de la frecuencia cardiaca umbral</translation>
    </message>
    <message>
        <source>Ende des Intervalls wählen</source>
        <translation>Elija el final del intervalo</translation>
    </message>
    <message>
        <source>Änderungen nicht gespeichert: „Speichern“ behält sie, ein zweites Escape verwirft sie</source>
        <translation>Cambios no guardados: «Guardar» los conserva, un segundo Escape los descarta</translation>
    </message>
</context>
<context>
    <name>vx::TForm400</name>
    <message>
        <source>Grundlagen der Leistungsberechnung</source>
        <translation>Bases del cálculo de potencia</translation>
    </message>
    <message>
        <source>Fahrer [kg]</source>
        <translation>Ciclista [kg]</translation>
    </message>
    <message>
        <source>Rad mit Laufrädern [kg]</source>
        <translation>Bicicleta con ruedas [kg]</translation>
    </message>
    <message>
        <source>Gepäck, Kleidung [kg]</source>
        <translation>Equipaje, ropa [kg]</translation>
    </message>
    <message>
        <source>Vorderrad [kg]</source>
        <translation>Rueda delantera [kg]</translation>
    </message>
    <message>
        <source>Hinterrad [kg]</source>
        <translation>Rueda trasera [kg]</translation>
    </message>
    <message>
        <source>Mittelungsbasis [s]</source>
        <translation>Base de promedio [s]</translation>
    </message>
    <message>
        <source>cwA Fahrer [m²]</source>
        <translation>cwA ciclista [m²]</translation>
    </message>
    <message>
        <source>cwA Rad [m²]</source>
        <translation>cwA bicicleta [m²]</translation>
    </message>
    <message>
        <source>Rollreibungsbeiwert</source>
        <translation>Coeficiente de rodadura</translation>
    </message>
    <message>
        <source>Wirkungsgrad</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Wind [m/s]</source>
        <translation>Viento [m/s]</translation>
    </message>
    <message>
        <source>ÜBERNEHMEN</source>
        <translation>ACEPTAR</translation>
    </message>
    <message>
        <source>VERWERFEN</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Ungültiger Wert: %1</source>
        <translation>Valor no válido: %1</translation>
    </message>
    <message>
        <source>Die Mittelungsbasis muss zwischen 1 und %1 liegen</source>
        <translation>La base de promedio debe estar entre 1 y %1</translation>
    </message>
    <message>
        <source>Die Fahrt ist zu kurz für diese Mittelungsbasis</source>
        <translation>El recorrido es demasiado corto para esta base de promedio</translation>
    </message>
    <message>
        <source>DATEN zur LEISTUNGSBERECHNUNG</source>
        <translation>DATOS PARA EL CÁLCULO DE POTENCIA</translation>
    </message>
</context>
<context>
    <name>vx::TForm5</name>
    <message>
        <source>Glättung</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>Auswertung von %1 bis %2</source>
        <translation>Análisis de %1 a %2</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Leistung [W]</source>
        <translation>Potencia [W]</translation>
    </message>
    <message>
        <source>Intervall maximaler Leistung</source>
        <translation>Intervalo de potencia máxima</translation>
    </message>
    <message>
        <source>Mittel maximaler Leistung</source>
        <translation>Media de potencia máxima</translation>
    </message>
</context>
<context>
    <name>vx::TForm50</name>
    <message>
        <source>Die Datei ist zu groß für eine Firmware</source>
        <translation>El archivo es demasiado grande para un firmware</translation>
    </message>
    <message>
        <source>keine S-Record-Zeile</source>
        <translation>no es un registro S</translation>
    </message>
    <message>
        <source>S1- und S3-Records passen nicht zum Torkon (er braucht S2)</source>
        <translation>Los registros S1 y S3 no sirven para el torkon (necesita S2)</translation>
    </message>
    <message>
        <source>ein Zeichen, das keine Hex-Ziffer in Großschrift ist</source>
        <translation>un carácter que no es una cifra hexadecimal en mayúscula</translation>
    </message>
    <message>
        <source>die Länge der Zeile passt nicht zu ihrer Byte-Zahl</source>
        <translation>la longitud de la línea no corresponde a su número de bytes</translation>
    </message>
    <message>
        <source>die Byte-Zahl ist für einen S2-Record zu klein</source>
        <translation>el número de bytes es demasiado pequeño para un registro S2</translation>
    </message>
    <message>
        <source>falsche Prüfsumme</source>
        <translation>suma de control errónea</translation>
    </message>
    <message>
        <source>der Record reicht über 24-Bit-Adressen hinaus</source>
        <translation>el registro sobrepasa las direcciones de 24 bits</translation>
    </message>
    <message>
        <source>der Record überlappt den vorigen oder liegt vor ihm</source>
        <translation>el registro se solapa con el anterior o lo precede</translation>
    </message>
    <message>
        <source>Die Datei enthält keine S2-Daten</source>
        <translation>El archivo no contiene datos S2</translation>
    </message>
    <message>
        <source>eine ungerade Adresse, die den vorigen Record nicht fortsetzt</source>
        <translation>una dirección impar que no continúa el registro anterior</translation>
    </message>
    <message>
        <source>der Record ist zu lang zum Ausrichten</source>
        <translation>el registro es demasiado largo para alinearlo</translation>
    </message>
    <message>
        <source>Torkon-Update</source>
        <translation>Actualización del torkon</translation>
    </message>
    <message>
        <source>Update starten</source>
        <translation>Iniciar actualización</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Update abgeschlossen</source>
        <translation>Actualización terminada</translation>
    </message>
    <message>
        <source>Verbindung zum Torkon</source>
        <translation>Conectando el torkon</translation>
    </message>
    <message>
        <source>Der Torkon darf nicht schlafen</source>
        <translation>El torkon no debe dormir</translation>
    </message>
    <message>
        <source>[ Update starten ] drücken</source>
        <translation>Pulse [ Iniciar actualización ]</translation>
    </message>
    <message>
        <source>Bitte warten</source>
        <translation>Espere, por favor</translation>
    </message>
    <message>
        <source>Update kann nicht gestartet werden</source>
        <translation>No se puede iniciar la actualización</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>Datei umgewandelt</source>
        <translation>Archivo convertido</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>RS232 vorbereiten</source>
        <translation>Preparar RS232</translation>
    </message>
    <message>
        <source>Länge der Datei</source>
        <translation>Longitud del archivo</translation>
    </message>
    <message>
        <source>MC16 an den Torkon senden</source>
        <translation>Enviar MC16 al torkon</translation>
    </message>
    <message>
        <source>(O)K vom Torkon</source>
        <translation>(O)K del torkon</translation>
    </message>
    <message>
        <source>Warten auf (B)</source>
        <translation>Esperando (B)</translation>
    </message>
    <message>
        <source>Update wird in den Flash-Speicher geschrieben</source>
        <translation>Guardando la actualización en la memoria flash</translation>
    </message>
    <message>
        <source>Benutzerdatei</source>
        <translation>Archivo de usuario</translation>
    </message>
    <message>
        <source>Update wird gespeichert</source>
        <translation>Se guarda la actualización</translation>
    </message>
    <message>
        <source>Update-Zeit</source>
        <translation>Tiempo de actualización</translation>
    </message>
    <message>
        <source>Fehler beim Löschen des Flash-Speichers</source>
        <translation>Errores al borrar la memoria flash</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben des Flash-Speichers</source>
        <translation>Errores al escribir la memoria flash</translation>
    </message>
    <message>
        <source>Der Torkon antwortet nicht</source>
        <translation>El torkon no responde</translation>
    </message>
    <message>
        <source>Bitte Torkon zurücksetzen</source>
        <translation>Reinicie el torkon</translation>
    </message>
    <message>
        <source>und Update neu starten</source>
        <translation>y vuelva a iniciar la actualización</translation>
    </message>
</context>
<context>
    <name>vx::TForm51</name>
    <message>
        <source>Verteilung</source>
        <translation>Distribución</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Dispersión</translation>
    </message>
    <message>
        <source>Leistung</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Pulso</translation>
    </message>
    <message>
        <source>Geschw.</source>
        <translation>Veloc.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Linke Maustaste: vergrößern, rechte: verkleinern (mit Umschalt: 2 km bzw. ganze Fahrt)</source>
        <translation>Botón izquierdo: ampliar, derecho: reducir (con Mayús: 2 km o todo el recorrido)</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>Auswertung von %1 bis %2</source>
        <translation>Análisis de %1 a %2</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Verteilung der Steigungen</source>
        <translation>Distribución de las pendientes</translation>
    </message>
    <message>
        <source>Steigung</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Strecke</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Sortiert von plus nach minus</source>
        <translation>Ordenado de más a menos</translation>
    </message>
    <message>
        <source>Sortiert von minus nach plus</source>
        <translation>Ordenado de menos a más</translation>
    </message>
    <message>
        <source>Zeitlich geordnet</source>
        <translation>Ordenado por tiempo</translation>
    </message>
    <message>
        <source>Steigungsprofil</source>
        <translation>Perfil de pendiente</translation>
    </message>
    <message>
        <source>Gelände</source>
        <translation>Terreno</translation>
    </message>
    <message>
        <source>Aktuelle Steigung</source>
        <translation>Pendiente actual</translation>
    </message>
    <message>
        <source>Verteilung Steigung/Leistung</source>
        <translation>Distribución pendiente/potencia</translation>
    </message>
    <message>
        <source>Leistung [W]</source>
        <translation>Potencia [W]</translation>
    </message>
    <message>
        <source>Verteilung Steigung/Puls</source>
        <translation>Distribución pendiente/pulso</translation>
    </message>
    <message>
        <source>Verteilung Steigung/Geschwindigkeit</source>
        <translation>Distribución pendiente/velocidad</translation>
    </message>
    <message>
        <source>Verteilung Steigung/RPM</source>
        <translation>Distribución pendiente/RPM</translation>
    </message>
    <message>
        <source>Trittfrequenz: hell = %1</source>
        <translation>Cadencia: claro = %1</translation>
    </message>
    <message>
        <source>Anteil</source>
        <translation>Parte</translation>
    </message>
</context>
<context>
    <name>vx::TForm52</name>
    <message>
        <source>Leistung/RPM/Geschw.</source>
        <translation>Potencia/RPM/Veloc.</translation>
    </message>
    <message>
        <source>Leistung/RPM/Geschwindigkeit</source>
        <translation>Potencia/RPM/Velocidad</translation>
    </message>
    <message>
        <source>Drehmoment/RPM</source>
        <translation>Par/RPM</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Leistung / RPM / Geschwindigkeit</source>
        <translation>Potencia / RPM / Velocidad</translation>
    </message>
    <message>
        <source>Leistung / RPM</source>
        <translation>Potencia / RPM</translation>
    </message>
    <message>
        <source>Leistung / </source>
        <translation>Potencia / </translation>
    </message>
    <message>
        <source>Leistung [W]</source>
        <translation>Potencia [W]</translation>
    </message>
    <message>
        <source>Drehmoment / RPM</source>
        <translation>Par / RPM</translation>
    </message>
    <message>
        <source>Drehmoment / RPM   </source>
        <translation>Par / RPM   </translation>
    </message>
    <message>
        <source>Drehmoment [Nm]</source>
        <translation>Par [Nm]</translation>
    </message>
</context>
<context>
    <name>vx::TForm530</name>
    <message>
        <source>Torkon aufwecken</source>
        <translation>Despierte el torkon</translation>
    </message>
    <message>
        <source>und Schnittstellentest wiederholen</source>
        <translation>y repita la prueba de la interfaz</translation>
    </message>
    <message>
        <source>Verbindung zum Torkon wird geprüft</source>
        <translation>Comprobando la conexión con el torkon</translation>
    </message>
    <message>
        <source>Schnittstelle nicht erreichbar</source>
        <translation>La interfaz no está accesible</translation>
    </message>
    <message>
        <source>Verbindung OK</source>
        <translation>Conexión correcta</translation>
    </message>
    <message>
        <source>Übertragung abgeschlossen</source>
        <translation>Transferencia completa</translation>
    </message>
    <message>
        <source>Speicher gelöscht</source>
        <translation>Memoria borrada</translation>
    </message>
    <message>
        <source>Bitte warten</source>
        <translation>Espere, por favor</translation>
    </message>
    <message>
        <source>COM-Geschwindigkeit zu hoch, bitte wiederholen</source>
        <translation>Velocidad COM demasiado alta, reintente</translation>
    </message>
    <message>
        <source>Torkon muss aktiv sein</source>
        <translation>el torkon debe estar activo</translation>
    </message>
    <message>
        <source>Löschen abgebrochen</source>
        <translation>Borrado cancelado</translation>
    </message>
    <message>
        <source>Neuer Versuch</source>
        <translation>Nuevo intento</translation>
    </message>
    <message>
        <source>Keine Fahrten im Speicher</source>
        <translation>No hay recorridos en la memoria</translation>
    </message>
    <message>
        <source>Torkon mit alter Firmware, bitte aktualisieren</source>
        <translation>torkon con firmware antiguo, actualícelo</translation>
    </message>
    <message>
        <source>Nur kurze Fahrten</source>
        <translation>Solo recorridos cortos</translation>
    </message>
    <message>
        <source>Mehrere Fahrten laden</source>
        <translation>Activar la descarga repetida</translation>
    </message>
    <message>
        <source>Bitte Fahrt wählen (Pfeil anklicken)</source>
        <translation>Seleccione un recorrido (haga clic en la flecha)</translation>
    </message>
    <message>
        <source>JA    LÖSCHEN</source>
        <translation>SÍ    BORRAR</translation>
    </message>
    <message>
        <source>NEIN</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Torkon suchen</source>
        <translation>Buscar el torkon</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Keine Daten vom Torkon, neuer Versuch langsamer</source>
        <translation>Sin datos del torkon, nuevo intento a menor velocidad</translation>
    </message>
    <message>
        <source>Der Torkon hat für diese Fahrt keine Daten gesendet</source>
        <translation>El torkon no envió datos para este recorrido</translation>
    </message>
    <message>
        <source>Der Torkon sendet immer wieder fehlerhafte Daten</source>
        <translation>El torkon sigue enviando datos erróneos</translation>
    </message>
    <message>
        <source>Der Torkon antwortet nicht auf die Anfrage</source>
        <translation>El torkon no responde a la solicitud</translation>
    </message>
    <message>
        <source>Leistung berechnen</source>
        <translation>Calcular potencia</translation>
    </message>
    <message>
        <source>Ohne Leistung speichern</source>
        <translation>Guardar sin potencia</translation>
    </message>
    <message>
        <source>Nicht speichern</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>Ausgewählte laden</source>
        <translation>Cargar seleccionados</translation>
    </message>
    <message>
        <source>Die Fahrt war zu lang und wurde gekürzt</source>
        <translation>El recorrido era demasiado largo y se ha recortado</translation>
    </message>
    <message>
        <source>Der Torkon sendet nicht mehr</source>
        <translation>El torkon ha dejado de enviar datos</translation>
    </message>
    <message>
        <source>Fahrt %1 nicht gespeichert: %2</source>
        <translation>Recorrido %1 no guardado: %2</translation>
    </message>
    <message>
        <source>Alle Fahrten im Torkon löschen?</source>
        <translation>¿Borrar todos los recorridos del Torkon?</translation>
    </message>
    <message>
        <source>Die Schnittstelle wird von einem anderen Programm benutzt</source>
        <translation>El puerto está siendo usado por otro programa</translation>
    </message>
</context>
<context>
    <name>vx::TForm56</name>
    <message>
        <source>Messen</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Fahrten</source>
        <translation>Recorridos</translation>
    </message>
    <message>
        <source>Gesamtzeit</source>
        <translation>Tiempo total</translation>
    </message>
    <message>
        <source>Auswertung von %1 bis %2</source>
        <translation>Análisis de %1 a %2</translation>
    </message>
    <message>
        <source>Trainingszonen Leistung</source>
        <translation>zonas de entrenamiento potencia</translation>
    </message>
    <message>
        <source>Trainingszonen Puls (Rad)</source>
        <translation>zonas de entrenamiento FC (bici)</translation>
    </message>
    <message>
        <source>Trainingszonen Puls (Lauf)</source>
        <translation>zonas de entrenamiento FC (carrera)</translation>
    </message>
</context>
<context>
    <name>vx::TForm560</name>
    <message>
        <source>Radumfang mm= %1</source>
        <translation>Perímetro de rueda mm= %1</translation>
    </message>
    <message>
        <source>Aufzeichnung %1 / %2</source>
        <translation>Registro %1 / %2</translation>
    </message>
</context>
<context>
    <name>vx::TForm570</name>
    <message>
        <source>Höhenkorrektur</source>
        <translation>corrección de altitud</translation>
    </message>
    <message>
        <source>Ohne Pausen</source>
        <translation>Sin pausas</translation>
    </message>
    <message>
        <source>Die Datei ist abgeschnitten: übernommen wurde die Fahrt bis zur Schnittstelle.</source>
        <translation>El archivo está truncado: se importó el recorrido hasta el corte.</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt: übernommen wurde, was vor der beschädigten Stelle lag.</source>
        <translation>El archivo está dañado: se importó lo que precedía a la parte dañada.</translation>
    </message>
    <message>
        <source>Die Prüfsumme der Datei fehlt oder stimmt nicht: die Daten wurden trotzdem übernommen.</source>
        <translation>Falta la suma de control del archivo o no coincide: los datos se importaron de todos modos.</translation>
    </message>
    <message>
        <source>Mehrsportdatei: übernommen wurde nur der Radabschnitt.</source>
        <translation>Archivo multideporte: solo se importó el tramo de ciclismo.</translation>
    </message>
    <message>
        <source>Mehrsportdatei: übernommen wurde nur der Laufabschnitt.</source>
        <translation>Archivo multideporte: solo se importó el tramo de carrera.</translation>
    </message>
    <message>
        <source>Die Datei zeichnet einen Lauf auf.</source>
        <translation>El archivo registra una carrera.</translation>
    </message>
</context>
<context>
    <name>vx::TForm590</name>
    <message>
        <source>Ordner wählen</source>
        <translation>Elegir una carpeta</translation>
    </message>
    <message>
        <source>Archive oder Fahrtdateien wählen</source>
        <translation>Elegir archivos comprimidos o ficheros de recorridos</translation>
    </message>
    <message>
        <source>Fahrtdateien und Archive</source>
        <translation>Ficheros de recorridos y archivos comprimidos</translation>
    </message>
    <message>
        <source>Ordner oder Archiv importieren</source>
        <translation>Importar carpeta o archivo comprimido</translation>
    </message>
    <message>
        <source>Fahrer:</source>
        <translation>Ciclista:</translation>
    </message>
    <message>
        <source>Ordner, Archive und Fahrtdateien:</source>
        <translation>Carpetas, archivos comprimidos y ficheros de recorridos:</translation>
    </message>
    <message>
        <source>Pfad eintippen und Enter drücken</source>
        <translation>Escriba una ruta y pulse Intro</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Ordner wählen …</source>
        <translation>Elegir carpeta …</translation>
    </message>
    <message>
        <source>Archive/Dateien wählen …</source>
        <translation>Elegir archivos/ficheros …</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Nur prüfen (Probelauf, nichts speichern)</source>
        <translation>Solo comprobar (prueba, no guardar nada)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Alle Fahrten der gewählten Ordner und Archive importieren</source>
        <translation>Importar todos los recorridos de las carpetas y archivos elegidos</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Nach der laufenden Fahrt aufhören; was gespeichert ist, bleibt in der Liste</source>
        <translation>Parar tras el recorrido en curso; lo guardado queda en la lista</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Nicht gefunden: %1</source>
        <translation>No encontrado: %1</translation>
    </message>
    <message>
        <source>Neu: %1</source>
        <translation>Nuevos: %1</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Guardados: %1</translation>
    </message>
    <message>
        <source>Doppelt: %1</source>
        <translation>Duplicados: %1</translation>
    </message>
    <message>
        <source>Abgelehnt: %1</source>
        <translation>Rechazados: %1</translation>
    </message>
    <message>
        <source>Zuerst einen Ordner, ein Archiv oder eine Datei wählen.</source>
        <translation>Elija primero una carpeta, un archivo comprimido o un fichero.</translation>
    </message>
    <message>
        <source>Ordner und Archive werden durchsucht …</source>
        <translation>Buscando en las carpetas y archivos …</translation>
    </message>
    <message>
        <source>Restzeit: %1</source>
        <translation>Tiempo restante: %1</translation>
    </message>
    <message>
        <source>Wird abgebrochen …</source>
        <translation>Cancelando …</translation>
    </message>
    <message>
        <source>Liest %1 von %2: %3</source>
        <translation>Leyendo %1 de %2: %3</translation>
    </message>
    <message>
        <source>Abgebrochen: die bis dahin gespeicherten Fahrten sind in der Liste.</source>
        <translation>Cancelado: los recorridos guardados hasta entonces están en la lista.</translation>
    </message>
    <message>
        <source>Nichts importiert.</source>
        <translation>No se importó nada.</translation>
    </message>
    <message>
        <source>Fertig.</source>
        <translation>Terminado.</translation>
    </message>
    <message>
        <source>Bericht gespeichert: %1</source>
        <translation>Informe guardado: %1</translation>
    </message>
    <message>
        <source>Probelauf: nichts gespeichert.</source>
        <translation>Prueba: no se guardó nada.</translation>
    </message>
    <message>
        <source>Speichert: %1</source>
        <translation>Guardando: %1</translation>
    </message>
</context>
<context>
    <name>vx::TForm7</name>
    <message>
        <source>DATUM    ZEIT</source>
        <translation>Fecha / Hora</translation>
    </message>
    <message>
        <source>DATUM</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>ZEIT</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>ÜBERNEHMEN</source>
        <translation>ACEPTAR</translation>
    </message>
    <message>
        <source>VERWERFEN</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Eine Fahrt mit diesem Datum und dieser Uhrzeit ist schon gespeichert.</source>
        <translation>Ya existe un recorrido con esta fecha y hora.</translation>
    </message>
</context>
<context>
    <name>vx::TForm70</name>
    <message>
        <source>KONTROLLRECHNUNG</source>
        <translation>CÁLCULO DE CONTROL</translation>
    </message>
    <message>
        <source>FAHRER      GRÖSSE [m]</source>
        <translation>CICLISTA   ALTURA [m]</translation>
    </message>
    <message>
        <source>FAHRER      GEWICHT  [kg]</source>
        <translation>CICLISTA   PESO  [kg]</translation>
    </message>
    <message>
        <source>RAD             GEWICHT  [kg]</source>
        <translation>BICICLETA  PESO  [kg]</translation>
    </message>
    <message>
        <source>RUCKSACK  GEWICHT [kg]</source>
        <translation>MOCHILA  PESO [kg]</translation>
    </message>
    <message>
        <source>Fahrbahnsteigung [%]   (Gefälle negativ)</source>
        <translation>Pendiente [%]   (bajada negativa)</translation>
    </message>
    <message>
        <source>Luftemperatur  [Grad C]</source>
        <translation>Temperatura del aire  [°C]</translation>
    </message>
    <message>
        <source>Höhe über NN [m]</source>
        <translation>Altitud sobre el nivel del mar [m]</translation>
    </message>
    <message>
        <source>Windgeschwindigkeit [km/h]</source>
        <translation>Velocidad del viento [km/h]</translation>
    </message>
    <message>
        <source>Trittfrequenz [RPM]</source>
        <translation>Cadencia [RPM]</translation>
    </message>
    <message>
        <source>POWER   [Watt]</source>
        <translation>POTENCIA   [Watt]</translation>
    </message>
    <message>
        <source>SPEED   [km/h]</source>
        <translation>VELOCIDAD   [km/h]</translation>
    </message>
    <message>
        <source>--------&gt; SPEED   [km/h]</source>
        <translation>--------&gt; VELOCIDAD   [km/h]</translation>
    </message>
    <message>
        <source>--------&gt; POWER  [Watt]</source>
        <translation>--------&gt; POTENCIA  [Watt]</translation>
    </message>
    <message>
        <source>BERECHNE</source>
        <translation>CALCULAR</translation>
    </message>
    <message>
        <source>Schreibschutz entfernen</source>
        <translation>Quite la protección contra escritura</translation>
    </message>
    <message>
        <source>KEINE RESULTATE FÜR DIESE EINGABEN</source>
        <translation>NINGÚN RESULTADO PARA ESTOS DATOS</translation>
    </message>
    <message>
        <source>RPM= 0 -&gt; SPEED= %1 mit %2 W gebremst, ungebr.SPEED= %3</source>
        <translation>RPM= 0 -&gt; VELOCIDAD= %1 frenada con %2 W, sin frenar VELOCIDAD= %3</translation>
    </message>
    <message>
        <source>Bitte eine Zahl eingeben</source>
        <translation>Introduzca un número</translation>
    </message>
</context>
<context>
    <name>vx::TForm8</name>
    <message>
        <source>Leistung</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Pulso</translation>
    </message>
    <message>
        <source>Geschw.</source>
        <translation>Veloc.</translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Achse in Prozent der Fahrt</source>
        <translation>Eje en porcentaje del recorrido</translation>
    </message>
    <message>
        <source>Achse in Stunden und Minuten</source>
        <translation>Eje en horas y minutos</translation>
    </message>
    <message>
        <source>Auswertung von %1 bis %2</source>
        <translation>Análisis de %1 a %2</translation>
    </message>
    <message>
        <source>Leistung  Zeit</source>
        <translation>Potencia  Tiempo</translation>
    </message>
    <message>
        <source>Leistung [W]</source>
        <translation>Potencia [W]</translation>
    </message>
    <message>
        <source>Puls     Zeit</source>
        <translation>Pulso    Tiempo</translation>
    </message>
    <message>
        <source>Geschw.  Zeit</source>
        <translation>Veloc.   Tiempo</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>RPM    Zeit</source>
        <translation>RPM    Tiempo</translation>
    </message>
    <message>
        <source>Anteil</source>
        <translation>Parte</translation>
    </message>
</context>
<context>
    <name>vx::TForm80</name>
    <message>
        <source>Mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>SMTP-Server</source>
        <translation>Servidor SMTP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Kontoname</source>
        <translation>Nombre de la cuenta</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Absender</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <source>An</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Angehängte Dateien</source>
        <translation>Archivos adjuntos</translation>
    </message>
    <message>
        <source>Mail senden</source>
        <translation>Enviar correo</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Die Mail-Einstellungen können nicht gelesen werden: %1</source>
        <translation>No se pueden leer los ajustes de correo: %1</translation>
    </message>
    <message>
        <source>Die Mail-Einstellungen können nicht gespeichert werden: %1</source>
        <translation>No se pueden guardar los ajustes de correo: %1</translation>
    </message>
    <message>
        <source>Mail wurde gesendet </source>
        <translation>El correo se ha enviado </translation>
    </message>
    <message>
        <source>Falsches Konto oder Passwort</source>
        <translation>Cuenta o contraseña incorrecta</translation>
    </message>
    <message>
        <source>Sie müssen online sein, um Mails zu senden</source>
        <translation>Tiene que estar en línea para enviar correos</translation>
    </message>
    <message>
        <source>Falscher SMTP-Server </source>
        <translation>Servidor SMTP incorrecto </translation>
    </message>
    <message>
        <source>Der Server hat die Anmeldung nicht bestätigt</source>
        <translation>El servidor no confirmó el inicio de sesión</translation>
    </message>
    <message>
        <source>Nicht gesendet: %1</source>
        <translation>No enviado: %1</translation>
    </message>
    <message>
        <source>Meine neuste Fahrt</source>
        <translation>Mi último recorrido</translation>
    </message>
    <message>
        <source>Hallo </source>
        <translation>Hola </translation>
    </message>
    <message>
        <source>Hier sind meine neusten Fahrten.</source>
        <translation>Aquí están mis últimos recorridos.</translation>
    </message>
</context>
<context>
    <name>vx::TForm9</name>
    <message>
        <source>Schließen (Esc)</source>
        <translation>Cerrar (Esc)</translation>
    </message>
</context>
</TS>
