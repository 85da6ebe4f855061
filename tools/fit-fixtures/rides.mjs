// Writes one-hour rides with the Garmin FIT SDK's encoder, for the benchmark of whole-history
// imports (bench/import_all_bench.cpp):
//
//   node rides.mjs OUT_DIR COUNT
//
// Ride k (from 0) starts at 07:30 UTC, k / 2 days and k % 2 times six hours after 2022-01-03:
// two rides a day. Each is 3600 records at 1 Hz of a steady ride at about 30 km/h with power,
// cadence, heart rate, altitude and position, a lap every 10 minutes, as a head unit writes it.
import * as fs from "node:fs";
import * as path from "node:path";
import { Encoder, Profile } from "@garmin/fitsdk";

const M = Profile.MesgNum;
const FIT_EPOCH_MS = 631065600000;
const fitTime = (ms) => Math.round((ms - FIT_EPOCH_MS) / 1000);
const START = Date.UTC(2022, 0, 3, 7, 30, 0);
const SECONDS = 3600;

export function hourRide(k) {
    const t0 = fitTime(START) + Math.floor(k / 2) * 86400 + (k % 2) * 6 * 3600;
    const first = t0 + 5;
    const e = new Encoder();
    e.onMesg(M.FILE_ID, { type: "activity", manufacturer: "development", product: 1,
                          serialNumber: 1234, timeCreated: t0 });
    e.onMesg(M.EVENT, { timestamp: first, event: "timer", eventType: "start", eventGroup: 0 });
    let lapStart = first;
    for (let i = 0; i < SECONDS; ++i) {
        const wave = Math.sin((i + k) / 97);
        e.onMesg(M.RECORD, {
            timestamp: first + i,
            positionLat: 580000000 + i * 100,
            positionLong: 110000000 + i * 50,
            altitude: 300 + 40 * wave,
            heartRate: 130 + (i % 25),
            cadence: 80 + (i % 15),
            distance: i * 8.3,
            speed: 8.3,
            power: 180 + ((i * 7 + k) % 90),
            temperature: 17,
        });
        if ((i + 1) % 600 === 0) {
            e.onMesg(M.LAP, { timestamp: first + i, startTime: lapStart,
                              totalElapsedTime: first + i - lapStart,
                              totalTimerTime: first + i - lapStart, totalDistance: 600 * 8.3,
                              event: "lap", eventType: "stop" });
            lapStart = first + i;
        }
    }
    const end = first + SECONDS - 1;
    e.onMesg(M.EVENT, { timestamp: end, event: "timer", eventType: "stopAll", eventGroup: 0 });
    e.onMesg(M.SESSION, { timestamp: end, startTime: first, totalElapsedTime: SECONDS - 1,
                          totalTimerTime: SECONDS - 1, totalDistance: (SECONDS - 1) * 8.3,
                          sport: "cycling", subSport: "road", firstLapIndex: 0, numLaps: 6,
                          event: "session", eventType: "stop" });
    e.onMesg(M.ACTIVITY, { timestamp: end, totalTimerTime: SECONDS - 1, numSessions: 1,
                           type: "manual", event: "activity", eventType: "stop" });
    return e.close();
}

if (process.argv[1] && path.resolve(process.argv[1]) === path.resolve(new URL(import.meta.url).pathname)) {
    const out = process.argv[2];
    const count = Number(process.argv[3] ?? 1);
    fs.mkdirSync(out, { recursive: true });
    for (let k = 0; k < count; ++k)
        fs.writeFileSync(path.join(out, `ride_${String(k).padStart(4, "0")}.fit`), hourRide(k));
    console.log(`${count} rides written to ${out}`);
}
