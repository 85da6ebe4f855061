/*
 * Holds the tool's table of subcommands and the dispatcher that chooses one. Run reads the global
 * options (--help, --data) from argv and stops at the first word that does not start with a dash.
 * It looks that word up by exact name in the Commands table and passes a Context to the entry's
 * run function. The Context holds the resolved data root, the remaining arguments and the two
 * output streams. Commands pull named options out of ctx.args with TakeOption, report errors with
 * Fail and find the settings file with SettingsPath. PrintHelp and each command's usage text come
 * from the same table, so a new entry is both dispatchable and listed.
 */
#include "cli/cli.h"

#include <algorithm>
#include <ostream>

#include "trip/paths.h"

namespace vx::cli {

// Gives the single command table that both the dispatcher in Run and the help listing in PrintHelp
// walk. Each entry holds a name, a one-line summary, a full usage text and the function Run calls.
const std::vector<Command>& Commands() {
    // The function-local static is built once, on the first call, and the language guarantees that
    // one initialisation even if threads race into it. Names must stay unique: Run takes the first
    // entry whose name matches, so a later duplicate could never run. The order here is the order
    // in which PrintHelp lists the commands.
    static const std::vector<Command> commands = {
        {"show", "print the header, blocks and note of a DEO trip file",
         "usage: velomatix-cli [--data DIR] show FILE.DEO\n"
         "Prints count, sample_interval_s, sport_type, flags, zone_threshold, weight_x10,\n"
         "threshold_hr_bike, threshold_hr_run, offset, k_factor, zone_bounds, curve_scale,\n"
         "note, note_present and rewrite_pending as the program reads the file. A missing zone\n"
         "bounds block is rebuilt from the current rider's zones of the data root.\n",
         ShowCommand},
        {"settings", "print the settings file of the data root",
         "usage: velomatix-cli [--data DIR] settings\n"
         "Prints version, com_port, current_rider, rider_folder, rider.N.name, rider.N.weight_kg,\n"
         "rider.N.height_m, zones.N.S (rider N, sport type S), climb_threshold_pct, language,\n"
         "unit_flags, com_speed_index and data_source, after validation.\n",
         SettingsCommand},
        {"list", "list the rider's trips with their figures from the summary store",
         "usage: velomatix-cli [--data DIR] list [--rider NAME]\n"
         "Prints rider, trips and one line \"trip: NUMBER BASE_NAME SPORT DISTANCE_KM TIME_S NP_W\n"
         "TSS\" per entry of the trip list (\"-\" for figures the store does not hold), after a\n"
         "\"message\" line for each list line skipped as malformed. Without --rider the current\n"
         "rider of the settings is used.\n",
         ListCommand},
        {"calendar", "print the calendar's day and week figures of the rider",
         "usage: velomatix-cli [--data DIR] calendar [--rider NAME] [--from YYYY-MM-DD]\n"
         "                     [--to YYYY-MM-DD] [--sport 0|1|2]\n"
         "Prints rider, weeks (the calendar's week rows) and, week row by week row, one line\n"
         "\"day: YYYY-MM-DD TIME_S DISTANCE_KM NP_W TSS\" per day with trips of the sport (0 bike\n"
         "by power, the default; 1 bike by heart rate; 2 run), then \"week: WEEK_NUMBER MONDAY\n"
         "TIME_S DISTANCE_KM TSS\" for the row (TSS as the sum of the rounded day values). NP is\n"
         "the time-weighted NP of the day; an NP above 2000 W counts as 0. Figures come from the\n"
         "summary store only. --from and --to keep the days and the weeks that touch the range.\n"
         "Trips that span more than 999 days are refused, as the program's calendar is, with\n"
         "their first and last date.\n",
         CalendarCommand},
        {"fitness", "print the rider's daily TSS with fitness, fatigue and form",
         "usage: velomatix-cli [--data DIR] fitness [--rider NAME]\n"
         "Prints rider, days and one line \"fitness: YYYY-MM-DD TSS CTL ATL TSB\" per day from\n"
         "the day of the first trip to today: TSS the sum of the day's trips (0 without),\n"
         "fitness CTL = CTL(d-1) + (TSS - CTL(d-1)) / 42, fatigue ATL = ATL(d-1) + (TSS -\n"
         "ATL(d-1)) / 7, form TSB = CTL(d-1) - ATL(d-1), all 0 before the first trip. Every\n"
         "sport counts; an NP above 2000 W counts as TSS 0. Figures come from the summary store.\n",
         FitnessCommand},
        {"curve", "print the rider's season curve: the best mean power at every duration",
         "usage: velomatix-cli [--data DIR] curve [--rider NAME] [--from YYYY-MM-DD]\n"
         "                     [--to YYYY-MM-DD] [--durations LIST]\n"
         "Prints rider, trips (the recorded trips with power, sport type 0, dated within the\n"
         "range that were taken in; a listed trip that cannot be read gives a skipped line) and\n"
         "one line \"curve: DURATION_S BEST_W BASE_NAME\" per duration: the best mean power over\n"
         "any consecutive samples of one trip lasting that long, and the trip that held it. A\n"
         "trip's durations are every multiple of its sample interval up to 1200 s, then growing\n"
         "by 0.5 % a step (rounded to the interval) up to its length. --durations 5,60,1200\n"
         "prints these durations only, \"-\" where no trip has one.\n",
         CurveCommand},
        {"cp", "fit critical power and W' to the rider's season curve",
         "usage: velomatix-cli [--data DIR] cp [--rider NAME] [--from YYYY-MM-DD]\n"
         "                     [--to YYYY-MM-DD] [--model 2|3] [--range A-B]\n"
         "Fits a model to the season curve of curve and prints model, cp_w, w_prime_j, pmax_w\n"
         "(model 3), rmse_w (of the modelled power against the curve at the points taken) and\n"
         "points. Model 2 (the default) is the least-squares line of work against time,\n"
         "W(t) = CP t + W', over the curve's points every 60 s from A to B (default 180-1200);\n"
         "model 3 is P(t) = W' / (t + W' / (Pmax - CP)) + CP fitted to the power of every point\n"
         "from A to B (default 1-1200). Too few points in the range exit 2 with the reason.\n",
         CpCommand},
        {"wbal", "W' balance through a DEO trip file",
         "usage: velomatix-cli [--data DIR] wbal FILE.DEO --cp W --wprime J [-o FILE.csv]\n"
         "W' balance starts at W'; a sample of power P over the interval dt takes (P - CP) dt\n"
         "off above CP and gives back (CP - P) dt (W' - balance) / W' at or below it. Prints\n"
         "samples, wbal_min_j (the lowest balance) and below_zero_s (the time below 0); -o\n"
         "writes \"time_s,power_w,wbal_j\" per sample (time from the first sample).\n",
         WbalCommand},
        {"decoupling", "efficiency factor of a DEO trip file's halves and their decoupling",
         "usage: velomatix-cli [--data DIR] decoupling FILE.DEO\n"
         "Takes the samples with both power and heart rate above 0 and splits them by count\n"
         "(the first half holds half of them, rounded down). Prints samples, ef_first and\n"
         "ef_second (mean power / mean heart rate of each half) and decoupling_pct,\n"
         "(EF1 - EF2) / EF1 x 100.\n",
         DecouplingCommand},
        {"import", "import a trip file into the rider's folder and trip list",
         "usage: velomatix-cli [--data DIR] import FILE [--rider NAME] [--dialect "
         "semicolon|comma]\n"
         "                     [--sport 0|1|2] [--no-stops] [--no-alt-correction]\n"
         "Stores the trip the way the program does and prints base_name, trip_number, count,\n"
         "duration_s and distance_km. The reader is chosen by the file's extension (.csv,\n"
         ".fit, .gpx, .hrm, .pwx, .srm or .tcx, in any case); such a file compressed with gzip\n"
         "(.fit.gz, .gpx.gz, ...) is unpacked first, and a .zip archive stores every ride file\n"
         "it holds, in folders too (other members give a warning line; more than 512 MB\n"
         "unpacked is refused).\n"
         "--rider NAME works on that rider folder (created when missing; needed in a fresh data\n"
         "root). CSV files are read in the semicolon dialect unless --dialect comma is given.\n"
         "FIT files are stored as sport type --sport (0 bike by power, 1 bike by heart rate, 2\n"
         "run; default 2 when the file says it is a run, else 0 when the ride has cadence, else\n"
         "1); bike trips lose their standstills unless --no-stops is given and get the altitude\n"
         "correction unless --no-alt-correction is given. FIT files of other sports (swimming,\n"
         "rowing ...) and courses are refused; of a multisport file the first cycling leg, else\n"
         "the longest running leg is stored. HRM, SRM and TCX files take --sport the same way\n"
         "(SRM: 0 or 1; a TCX run is stored as a run by default); HRM and TCX bike trips lose\n"
         "their standstills, except indoor TCX rides without distance (by power when they have\n"
         "power, else by heart rate). GPX and PWX files are read as TCX files are (a GPX run by\n"
         "its <type>, a PWX run by its sportType); a GPX file without times (a route) is\n"
         "refused. A TCX file with several workouts stores each as a trip of its own and prints\n"
         "each; one that cannot be stored gives a skipped line and the exit status 2. Check sum\n"
         "and cut warnings are printed as warning lines. A trip the list holds already is\n"
         "refused; a trip file of the same name without a list line (an erased\n"
         "trip) is replaced, with a warning line saying so.\n",
         ImportCommand},
        {"import-all", "import a whole history: ride files, folders and archives in one step",
         "usage: velomatix-cli [--data DIR] import-all PATH... [--rider NAME] [--jobs N]\n"
         "                     [--dry-run] [--group N]\n"
         "Reads every ride file under the paths (files; folders walked recursively, hidden\n"
         "ones left out; .gz files and .zip archives unpacked), decodes them on N threads\n"
         "(default: one per core) and stores the rides in date order, each as `import`\n"
         "stores it without options. A ride whose start the rider's list holds already is a\n"
         "duplicate; a file that cannot be read or stored is refused with its reason; neither\n"
         "stops the others. When the history does not fit into the rider's folder (trip\n"
         "numbers 1..999, a calendar of at most 999 days), the newest rides go to the rider\n"
         "and each earlier calendar year to a folder of its own beside it (NAME_2019;\n"
         "NAME_2019_2 when a year holds more than 999 rides). Prints rider, one line per ride\n"
         "(\"ride: stored SOURCE as BASE_NAME in FOLDER\", \"ride: duplicate SOURCE of\n"
         "BASE_NAME in FOLDER\", \"ride: refused SOURCE: REASON\"), the counts stored,\n"
         "duplicates and refused, and report: the copy of it saved in the rider's folder as\n"
         "IMPORT_YYYYMMDD_HHMMSS.TXT. --dry-run decodes and prints \"ride: would store\" lines\n"
         "but stores and writes nothing. --group N writes the list after every N trips\n"
         "(default 200, and at least every 2 s). Exit 0 when the import ran, refusals or not.\n",
         ImportAllCommand},
        {"import-deo", "import DEO files into the rider's trip list",
         "usage: velomatix-cli [--data DIR] import-deo FILE.DEO... [--rider NAME]\n"
         "Stores each file under its base name with the rider's threshold and weight; files that\n"
         "do not load, are not named like trips or whose trip the list holds already are listed\n"
         "as skipped (exit 2 when any was skipped). A trip file of the rider's folder without a\n"
         "list line (an erased trip) is listed again and printed as taken_back. Prints imported.\n",
         ImportDeoCommand},
        {"export", "write a DEO trip file as CSV (the program's, WKO or plain layout)",
         "usage: velomatix-cli [--data DIR] export FILE.DEO [--wko | --plain] [-o OUT]\n"
         "Writes FILE.CSV (or FILE_WKO.CSV with --wko, FILE_PLAIN.CSV with --plain) beside the\n"
         "trip, or OUT; prints written and samples. FILE.CSV is the program's own table (decimal\n"
         "commas, read back by import). --plain writes a CSV for spreadsheets and other tools:\n"
         "UTF-8, a header row of names with units, \",\" between the fields, decimal points.\n",
         ExportCommand},
        {"erase", "erase a trip from the rider's trip list (its DEO file stays)",
         "usage: velomatix-cli [--data DIR] erase NUMBER [--rider NAME]\n"
         "Removes the trip with that number from the list, releases the number and prints erased\n"
         "and trip_number.\n",
         EraseCommand},
        {"copy-to-collection", "copy trips into the COLLECTION folder",
         "usage: velomatix-cli [--data DIR] copy-to-collection NUMBER... [--rider NAME]\n"
         "Copies the trips with these numbers into DATA/COLLECTION and its list; prints copied.\n",
         CopyToCollectionCommand},
        {"join", "join two trips: the second trip's samples are appended to the first",
         "usage: velomatix-cli [--data DIR] join NUMBER_A NUMBER_B [--rider NAME]\n"
         "Appends trip B to trip A (B's times step on by A's recording interval, its distance and\n"
         "altitude go on from A's end, its first sample gets a pause of 55 s), saves A and only\n"
         "then erases B from the list (its DEO file stays). Trips of different recording\n"
         "intervals, or of more than 44500 records together, are refused. Prints base_name,\n"
         "records and erased (B's released number).\n",
         JoinCommand},
        {"edit", "correct a DEO trip file with the data table's edit words and save it",
         "usage: velomatix-cli [--data DIR] edit FILE.DEO WORD... [--dry-run] [--rider NAME]\n"
         "Applies the words in order to the trip (letters in any case) and saves it the way the\n"
         "program's data table does: at least 60 records, zone bounds rebuilt, the file replaced\n"
         "through a temporary file, and the evaluation of the rider's listed trip recomputed.\n"
         "A word that is refused exits 2 and nothing is saved. Words:\n"
         "  CALC_DIS              distance from speed\n"
         "  M=F                   every power times F (F above 0)\n"
         "  >=H                   heart rate capped at H (H above 0)\n"
         "  TEMP_C                altitude compensated by the temperature\n"
         "  BAD_O=K,BAD,OK        power offset correction by the k factor (K from 100)\n"
         "  BAD_TM=RPM,WATT       power offset of WATT at RPM (RPM from 20)\n"
         "  HR_REPAIR             heart-rate dropouts filled linearly\n"
         "  DELETE=A-B            samples A..B removed (the times run on)\n"
         "  TRUNCATE=S            sample S becomes the last one\n"
         "  INTERVAL=K,A-B        interval number K (0..30) for samples A..B\n"
         "  COLUMN@S=V            one cell (metric units): DISTANCE (the total; at the first or\n"
         "                        the last two samples), POWER, SPEED, HR, CADENCE, ALTITUDE\n"
         "                        (at the first sample shifts all, at the last spreads the\n"
         "                        drift), TEMPERATURE, BREAK; ALTITUDE@S=NO_JUMP removes the\n"
         "                        altitude step at S\n"
         "  COLUMN@A-B=V1,V2      a linear run from A to B\n"
         "  CTP                   stores a copy with the power model's power as a new trip\n"
         "                        \"..._TPOWER\" of the rider\n"
         "Cell values must lie where a trip's samples can (power 0..3999 W, heart rate 0..249,\n"
         "cadence 0..249.99, speed 0..235.87 km/h, altitude -500..12607 m, temperature\n"
         "-128..127 C, total distance up to 42949.67 km, break 0 s or more).\n"
         "Prints count, the maxima of the changed channels (max_power_w, max_hr, ...), stored for\n"
         "a trip stored by CTP, changed (no when the words changed nothing) and saved (yes; no\n"
         "with --dry-run or when nothing changed, and the file is left as it was).\n",
         EditCommand},
        {"summary", "evaluate a DEO trip file: summary lines L0..L12 and the summary records",
         "usage: velomatix-cli [--data DIR] summary FILE.DEO [--first N] [--last M]\n"
         "Prints the summary lines L0..L12 as the program shows them, then has_power, the\n"
         "TripSummary fields (total_time_s .. weight_kg), zone_times_s, the TripDistribution\n"
         "fields (peak_5 .. peak_1200, histograms, zone_bounds), sample_interval_s and the range\n"
         "values range_*. The records always describe the whole trip, evaluated with the current\n"
         "rider's zones and climb threshold of the data root. --first N evaluates the lines over\n"
         "records N..M as a selection (M defaults to the trip's last record). A trip (or range)\n"
         "whose temperature samples all read 0 has none: its averages print as \"-\".\n"
         "ef_first, ef_second and decoupling_pct are those of the decoupling command for the\n"
         "whole trip (\"-\" with fewer than two samples of power and heart rate). hr_tss is the\n"
         "heart-rate load, the sum of (dt / 3600) x (HR / threshold)^2 x 100 over the samples\n"
         "with heart rate (the threshold of the trip's sport from its header, else from the\n"
         "rider's zones; \"-\" without heart rate or threshold), printed beside any TSS.\n",
         SummaryCommand},
        {"scan",
         "scans of DEO trip files: power profile, time above power, zone times, value-duration "
         "curves, gradient distribution",
         "usage: velomatix-cli [--data DIR] scan profile FILE.DEO...\n"
         "       velomatix-cli [--data DIR] scan above FILE.DEO [--smoothing 0..9]\n"
         "       velomatix-cli [--data DIR] scan zones FILE.DEO...\n"
         "       velomatix-cli [--data DIR] scan values FILE.DEO --quantity "
         "power|hr|speed|cadence\n"
         "                                  [--percent]\n"
         "       velomatix-cli [--data DIR] scan grade FILE.DEO...\n"
         "profile prints trips and one line \"profile: DURATION_S BEST_W\" per duration that a\n"
         "window of some file lasts: the best mean power any of the files held for that long or\n"
         "longer, so the curve never rises with the duration. above prints smoothing, max_w and "
         "one line \"above: LEVEL_W SECONDS\"\n"
         "per power level, highest first down to 21 W: the longest time the power (smoothed\n"
         "with level 0..9, default 0) stayed above the level. zones prints trips, zones_shown,\n"
         "total_s and one line \"zone.K: SECONDS PERCENT\" per zone shown, summed over the\n"
         "files (power trips by power, heart-rate trips by heart rate, each with its own\n"
         "bounds; a value on a bound counts to the lower zone). Files need 60 records or more;\n"
         "profile and above need trips with power.\n"
         "values prints quantity, unit, samples, max and one line \"level: LEVEL TOTAL\" per "
         "class\n"
         "from the highest one reached down to the lowest: the time in seconds (with --percent\n"
         "the percent of the trip's samples) spent at or above LEVEL (10 W classes for power,\n"
         "classes of one 1/min, km/h or mph for the others; power of 2500 W and more is not\n"
         "counted). grade prints per file file, distance_km and one line \"grade: PERCENT KM\"\n"
         "per 0.1 % gradient class with distance, +15 % down to -15 % (steeper grades count in\n"
         "the end classes); one file takes the one-trip rule (a stop keeps the last gradient),\n"
         "several files the rule of several trips.\n",
         ScanCommand},
        {"totals", "totals of marked trips: distance, time, NP, IF, TSS, averages and maxima",
         "usage: velomatix-cli [--data DIR] totals NUMBER... [--rider NAME]\n"
         "Prints the totals of the evaluation of marked trips from the summary store: entries,\n"
         "distance_km, time_s, np_w, if, tss, avg_power_w, avg_power_nonzero_w, max_power_w,\n"
         "avg_speed_kmh, max_speed_kmh, avg_cadence, max_cadence, avg_hr, max_hr, work_kj, kcal,\n"
         "ascent_m, avg_power_climb_w, climb_distance_km, climb_time_s and climb_speed_kmh.\n"
         "Averages are weighted with each trip's time; an NP above 2000 W counts as 0 with its IF\n"
         "and TSS.\n",
         TotalsCommand},
        {"diary-csv", "write the whole diary as a CSV file for a spreadsheet",
         "usage: velomatix-cli [--data DIR] diary-csv [-o FILE] [--rider NAME]\n"
         "Writes the diary table as the diary window exports it (three header lines, then one\n"
         "line per entry in list order: YYYYMMDD-HHMM, the cells with decimal commas and the\n"
         "best 5 s, 1 min, 5 min and 20 min power) to FILE, by default RIDER.CSV in the current\n"
         "folder; Windows-1252, CR LF, figures from the summary store. Prints written and\n"
         "entries.\n",
         DiaryCsvCommand},
        {"mail", "send trips by mail with the stored mail account",
         "usage: velomatix-cli [--data DIR] mail --to ADDRESS NUMBER... [--subject TEXT]\n"
         "                     [--rider NAME]\n"
         "Sends the DEO files of the trips with these numbers as attachments to ADDRESS (several\n"
         "addresses separated by \";\") with the account, sender and subject of MAIL_SET.GRD and\n"
         "the text of MAIL_MSG_MEMO.GRD. The server must offer TLS (port 465, else STARTTLS),\n"
         "except on 127.0.0.1 and ::1. Prints sent: yes and attachments, or exits 2 with the\n"
         "server's reason.\n",
         MailCommand},
        {"regress", "power/heart-rate regressions of a DEO trip file",
         "usage: velomatix-cli [--data DIR] regress FILE.DEO [--lag N]\n"
         "Smooths power over 61 and heart rate over 31 records and pairs the heart rate with\n"
         "the power N records earlier (0..600, default 0). Prints lag, sample_interval_s, pairs,\n"
         "then \"A B\" of the fit HR = A + B x POWER over all pairs (all), over the pairs whose\n"
         "power rises (rising) or falls (falling), phases and the fit of the heart rate at the "
         "end\n"
         "of each rising or falling heart-rate phase on the phase's mean power (phase), and the\n"
         "drift of the heart-rate/power ratio, RATIO = A + B x hours (drift). A fit that has no\n"
         "line (fewer than two pairs, all powers equal) prints none; a trip without heart rate\n"
         "adds \"message: no heart rate\".\n",
         RegressCommand},
        {"control", "control calculation: speed for a power, power for a speed",
         "usage: velomatix-cli [--data DIR] control (--power W | --speed KMH) [--bike 0..6]\n"
         "                     [--tyre 0..5] [--mass KG] [--height M] [--bike-mass KG]\n"
         "                     [--luggage KG] [--grade PCT] [--temp C] [--altitude M]\n"
         "                     [--cadence RPM] [--wind KMH]\n"
         "The steady-state force balance of the control calculation. --power prints speed_kmh,\n"
         "the speed the power sustains; --speed prints power_w, the power the speed needs, and\n"
         "on a descent (no power needed) power_w 0, brake_w (the braking power that holds the\n"
         "speed) and free_kmh (the speed rolling freely). Defaults: bike 2 (road bike, hands on\n"
         "top) with its tyre, 71.3 kg, 1.72 m, bike 8 kg, no luggage, 0 %, 20 C, 350 m, 90 rpm,\n"
         "no wind (head wind positive). Inputs without a result (height 0, temperature at or\n"
         "below -273 C) fail.\n",
         ControlCommand},
        {"model-power", "compute the modelled power of a DEO trip file",
         "usage: velomatix-cli [--data DIR] model-power FILE.DEO [--apply] [--params FILE]\n"
         "Runs the power model with the current rider and the power model parameters of the data\n"
         "root (or FILE), writes CALC_POWER.CSV into the data root and prints samples (records\n"
         "modelled), avg_model_power_w and max_model_power_w. With --apply the modelled power is\n"
         "written into the trip file and applied_samples (records with cadence above 10) "
         "printed.\n",
         ModelPowerCommand},
        {"fit-dump", "print the record messages of a FIT file as the decoder reads them",
         "usage: velomatix-cli [--data DIR] fit-dump FILE.fit\n"
         "Prints one line per record message: timestamp (UTC), altitude_m, heart_rate_bpm,\n"
         "cadence_rpm, distance_km, speed_kmh, power_w and temperature_c, \"-\" for a value the\n"
         "message does not hold or holds as invalid. Check sum warnings go to stderr.\n",
         FitDumpCommand},
        {"device", "talk to a Torkon: identify it, list its trips, clear its memory, its settings",
         "usage: velomatix-cli [--data DIR] device id|trips|clear [--port PATH]\n"
         "       velomatix-cli [--data DIR] device get-settings|set-clock [--port PATH]\n"
         "       velomatix-cli [--data DIR] device set-settings [--port PATH] [--rider NAME]\n"
         "get-settings prints the device's settings D01..D08 as it sends them and bike.1 ..\n"
         "bike.5 as \"CIRCUMFERENCE K OFFSET\"; set-settings sends the rider's settings\n"
         "(the current rider without --rider) and prints \"sent: 12\"; a bike without wheel\n"
         "size or K factor is left out (\"bikes_not_sent: 2 3\"), and without a readable\n"
         "settings file nothing is sent; set-clock sets the device's clock to this computer's\n"
         "local time and prints it as \"clock:\".\n"
         "id prints id (the identification line) and firmware (its number, 0 when none); trips\n"
         "prints one line \"trip: NUMBER DD.MM.YYYY HH:MM:SS RECORDS\" per trip of more than 60\n"
         "records, or \"trips: none\" (with short_trips when short ones were left out); clear\n"
         "empties the device's memory and prints \"cleared: yes\". --port PATH talks to that\n"
         "serial device; without it the stored COM port is tried and, when no Torkon answers\n"
         "there, the other ports are searched and the port found is stored in the settings.\n"
         "device send-display 1|2 LAYOUT F1 F2 F3 F4 F5 F6 [--port PATH] sends a user display\n"
         "(SUD1 or SUD2) to the first Torkon found and prints port, sent and answer.\n",
         DeviceCommand},
        {"download", "fetch trips from a Torkon and store them in the rider's trip list",
         "usage: velomatix-cli [--data DIR] download [--port PATH] (--trip N... | --all)\n"
         "                     [--speed 0..4] [--rider NAME]\n"
         "Reads the device's trip list, fetches the trips with these numbers (or all listed)\n"
         "at the transfer speed of --speed (default: the settings' COM speed index; 0 is 19200\n"
         "baud, 4 is 208333) and stores each as a new trip, printing base_name, trip_number and\n"
         "records per stored trip. A trip whose date is not plausible is named after the clock\n"
         "of its first block. A stalled transfer is tried again one speed lower. Every trip\n"
         "asked for that was not stored is named on stderr with its reason, and the exit code\n"
         "is then 2. A progress line goes to stderr when it is a terminal.\n",
         DownloadCommand},
        {"firmware", "check a Torkon firmware file, or send it to the device",
         "usage: velomatix-cli [--data DIR] firmware check FILE.MOT [-o TEMP.MOT]\n"
         "       velomatix-cli [--data DIR] firmware flash FILE.MOT --port PATH\n"
         "check reads the S-record file in full and prints records, bytes, first_address and\n"
         "last_address (hexadecimal); -o writes the device's lines. A doubtful file (bad\n"
         "checksum, wrong length, no S2 data, odd, overlapping or descending addresses) is\n"
         "refused with its reason and exit 2. flash checks it the same way before anything is\n"
         "sent, writes TEMP.MOT to the data root, sends it to the Torkon, sets its clock and\n"
         "prints \"flashed: N lines\".\n",
         FirmwareCommand},
    };
    // Returning a const reference avoids copying the table with its long usage strings. The
    // reference stays valid for the rest of the program because the static has static storage
    // duration.
    return commands;
}

// Removes the first occurrence of the option `name` and the word after it from args, storing that
// word in value. For example, args {"a","--rider","Bob","x"} with name "--rider" leaves value
// "Bob" and args {"a","x"}. It returns false, with error set to "NAME needs WHAT", only when the
// option is the last word. An absent option returns true and leaves value as the caller set it, so
// callers can pre-load a default or test has_value() afterwards.
bool TakeOption(std::vector<std::string>& args, const std::string& name,
                std::optional<std::string>& value, std::string& error, const char* what) {
    // The match is exact, so "--rider=Bob" is not recognised here; only the two-word form is
    // taken.
    for (std::size_t i = 0; i < args.size(); ++i)
        if (args[i] == name) {
            // With the option last there is no word to take, so args is left unchanged and the
            // caller gets the failure.
            if (i + 1 >= args.size()) {
                error = name + " needs " + what;
                return false;
            }
            // The next word is taken as it is, even when it starts with a dash. "--rider --from"
            // therefore gives the rider the value "--from", and that word is no longer seen as an
            // option.
            value = args[i + 1];
            // The casts give the iterator offset a signed type. Both the option and its value are
            // erased in one call, so later words shift down by two. A command can then read what
            // remains as positional arguments.
            args.erase(args.begin() + static_cast<long>(i),
                       args.begin() + static_cast<long>(i) + 2);
            // Returning at once means only the first occurrence is consumed. A repeated option
            // stays in args for a second TakeOption call or for the command's own check of
            // leftover words.
            return true;
        }
    // Not finding the option is not an error here; whether an option is required is up to the
    // calling command.
    return true;
}

// Writes one prefixed error line to the context's error stream and returns the failure status. A
// command can then end with `return Fail(ctx, "...")` and give its exit code in the same
// statement.
int Fail(Context& ctx, const std::string& message) {
    ctx.err << "velomatix-cli: " << message << '\n';
    return kExitFailure;
}

// Builds the settings file path by plain string concatenation under the data root. No separator is
// checked or normalised, so a data root ending in "/" yields a doubled slash, which POSIX paths
// accept.
std::string SettingsPath(const Context& ctx) {
    return ctx.data_root + "/DATA/GRD_DATA/GRD_DATA_01.GRD";
}

namespace {

// Writes the general usage, the global options and one line per command from the Commands table.
// Run sends it to out for --help and to err when no command was given.
void PrintHelp(std::ostream& out) {
    out << "usage: velomatix-cli [--data DIR] COMMAND [ARGS]\n"
           "Velomatix command-line tool: reads the program's trip, list and settings files.\n\n"
           "options:\n"
           "  --data DIR   data root (default: the program's folder when a DATA folder stands\n"
           "               beside it, else $XDG_DATA_HOME/velomatix)\n"
           "  --help       this text; COMMAND --help describes a command\n\n"
           "commands:\n";
    // Commands are listed in table order, so moving an entry in Commands moves it in the help
    // text.
    for (const Command& c : Commands()) {
        std::string name = c.name;
        // Pads the name to at least 20 characters and always adds at least two spaces after it, so
        // summaries line up. "show" (4 characters) becomes max(6, 20) = 20 wide, with 16 spaces
        // after it. "copy-to-collection" (18 characters) becomes max(20, 20) = 20 wide, with two
        // spaces. A name of 19 or more characters pushes its summary past the column rather than
        // touching the name.
        name.resize(std::max<std::size_t>(name.size() + 2, 20), ' ');
        out << "  " << name << c.summary << '\n';
    }
    // The closing note describes the output convention every command follows: "key: value" lines
    // on out, a single error line on err.
    out << "\nOutput is one \"key: value\" line per field; a failure prints one line to stderr "
           "and exits with 2.\n";
}

}  // namespace

// Entry point behind main: argv[0] is the program name and is skipped. The return value is the
// process exit status, taken from PrintHelp cases, option errors or the chosen command's run
// function.
int Run(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
    std::optional<std::string> data_option;
    // i is shared by both phases: after the option loop it points at the command name, or past the
    // end when none was given.
    std::size_t i = 1;
    for (; i < argv.size(); ++i) {
        const std::string& a = argv[i];
        // --help or -h before the command prints the general help to out and exits 0 at once. Any
        // later words, including an unknown command, are ignored.
        if (a == "--help" || a == "-h") {
            PrintHelp(out);
            return 0;
        }
        // The two-word form takes the following word as the folder, whatever it looks like. A
        // repeated --data overwrites the earlier one, so the last wins.
        if (a == "--data") {
            // "--data" as the final word has no folder to take and fails before any command
            // lookup.
            if (i + 1 >= argv.size()) {
                err << "velomatix-cli: --data needs a folder\n";
                return kExitFailure;
            }
            data_option = argv[++i];
        } else if (a.rfind("--data=", 0) == 0) {
            data_option = a.substr(7);
        } else if (!a.empty() && a[0] == '-') {
            err << "velomatix-cli: unknown option " << a << " (see --help)\n";
            return kExitFailure;
        } else {
            // The first word that is not an option is the command name; everything after it
            // belongs to the command.
            break;
        }
    }
    // No command given: the help goes to err, not out, and the call fails, so scripts calling the
    // tool with no command see a non-zero status.
    if (i >= argv.size()) {
        PrintHelp(err);
        return kExitFailure;
    }
    const std::string& name = argv[i];
    // Linear search with exact, case-sensitive matching; the table is small enough that a map
    // gives no gain.
    for (const Command& c : Commands()) {
        if (name != c.name) continue;
        // The Context is only built once a name matches, so the data root is resolved only for a
        // known command. Its arguments are copied from the word after the command name to the end,
        // leaving global options and the name itself out.
        Context ctx{ResolveDataRoot(data_option, ExecutableDir()),
                    std::vector<std::string>(argv.begin() + i + 1, argv.end()), out, err};
        // Any "--help" or "-h" anywhere in the command's arguments prints that command's usage and
        // exits 0 without running it. This includes a word meant as an option value, for example
        // `mail --subject -h`.
        for (const std::string& a : ctx.args)
            if (a == "--help" || a == "-h") {
                out << c.usage;
                return 0;
            }
        // The command's own return value becomes the exit status; Run adds nothing after it.
        return c.run(ctx);
    }
    // Reached only when no entry matched. The message names the word so a typo is visible.
    err << "velomatix-cli: unknown command " << name << " (see --help)\n";
    return kExitFailure;
}

}  // namespace vx::cli
