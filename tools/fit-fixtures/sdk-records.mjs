// Prints how many record messages the Garmin FIT SDK's decoder reads from each FIT file, and
// the errors it meets, to compare with `velomatix-cli fit-dump FILE` (one line per record
// after its header line):
//
//   node sdk-records.mjs ride.fit ...
import * as fs from "node:fs";
import { Decoder, Stream } from "@garmin/fitsdk";

for (const file of process.argv.slice(2)) {
    const decoder = new Decoder(Stream.fromByteArray(fs.readFileSync(file)));
    const { messages, errors } = decoder.read();
    const records = messages.recordMesgs?.length ?? 0;
    const problems = errors.map((e) => e.message).join("; ");
    console.log(`${file}: ${records} records${problems ? ` (${problems})` : ""}`);
}
