// The one-pass trackpoint scanner reads exactly what the XML tree gives, and leaves every file
// it does not plainly understand to the tree.
#include "import/tcx_points.h"

#include <gtest/gtest.h>

#include "import/tcx_import.h"
#include "tests/import/import_fixtures.h"

namespace vx {
namespace {

// Views the string's characters as bytes without copying, so the span is only valid while `s`
// lives.
std::span<const std::uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Absent values print as "-"; present ones go through `std::to_string`, which prints six decimals,
// so 12.5 becomes "12.500000" and readers differing only beyond the sixth decimal compare equal.
std::string Describe(const std::optional<double>& v) {
    return v ? std::to_string(*v) : "-";
}

// One line per trackpoint with all it holds.
std::vector<std::string> Lines(const std::vector<TcxPoint>& points) {
    // Flattening each point to a string lets `EXPECT_EQ` on two vectors show exactly which point
    // and which field disagree.
    std::vector<std::string> out;
    for (const TcxPoint& p : points) {
        std::string s = Describe(p.time) + " alt " + Describe(p.altitude) + " dist " +
                        Describe(p.distance) + " hr " + Describe(p.heart_rate) + " cad " +
                        Describe(p.cadence) + " W " + Describe(p.watts);
        // The position is appended only when set, so a missing position and one at 0/0 give
        // different lines.
        if (p.position)
            s += " at " + std::to_string(p.position->latitude) + "/" +
                 std::to_string(p.position->longitude);
        // The unreadable flag is compared too, so both readers must agree on which points they
        // marked.
        if (p.unreadable) s += " unreadable";
        out.push_back(s);
    }
    return out;
}

// Wraps the given trackpoints in a TCX skeleton. A CRLF declaration, a comment and two namespace
// declarations come before the root, and a newline follows it, so every hand-made case also
// crosses a prolog and trailing blank.
std::string Document(const std::string& trackpoints) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- written by hand -->\n"
           "<TrainingCenterDatabase xmlns=\"x\" xmlns:ns3=\"y\"><Activities><Activity>"
           "<Lap StartTime=\"2014-07-05T10:00:00Z\"><Track>" +
           trackpoints + "</Track></Lap></Activity></Activities></TrainingCenterDatabase>\n";
}

// Well-formed files with everything the scanner must take as the tree does.
std::vector<std::pair<const char*, std::string>> WellFormed() {
    // A valid time shared by the hand-made cases so most trackpoints carry one.
    const std::string t0 = "<Time>2014-07-05T10:00:00Z</Time>";
    // Fixture files plus hand-made documents. These put comments, instructions, entities, repeats,
    // empty elements, nested or misplaced elements and mixed content where values are read. The
    // tests only require that scanner and tree agree on them.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"fixture ns3", test::FixtureText("tcx/ride_ns3.tcx")},
        {"fixture default namespace", test::FixtureText("tcx/ride_tpx_default_ns.tcx")},
        {"fixture midnight", test::FixtureText("tcx/midnight.tcx")},
        {"fixture gpsbabel activity", test::FixtureText("tcx/gpsbabel_activity.tcx")},
        {"fixture gpsbabel course", test::FixtureText("tcx/gpsbabel_course.tcx")},
        {"comments, instructions and blanks inside values",
         Document("<Trackpoint>\r\n\t<Time >\r\n 2014-07-05T10:00:00Z </Time >"
                  "<HeartRateBpm><!-- a --><Value> <!-- b --> 130 <?pi x?></Value>"
                  "</HeartRateBpm><AltitudeMeters><?pi?>12<!---->5</AltitudeMeters>"
                  "</Trackpoint>")},
        {"attributes holding tag characters",
         Document("<Trackpoint a='x>y' b = \"/>\"\t>" + t0 +
                  "<DistanceMeters unit=\"m\">25</DistanceMeters></Trackpoint>")},
        {"repeated and unreadable values",
         Document("<Trackpoint><Time>late</Time>" + t0 +
                  "<AltitudeMeters>abc</AltitudeMeters><AltitudeMeters>12</AltitudeMeters>"
                  "<AltitudeMeters>13</AltitudeMeters><Cadence/><Cadence>80</Cadence>"
                  "<HeartRateBpm><Value>&#49;2</Value></HeartRateBpm>"
                  "<HeartRateBpm><Value>140</Value><Value>150</Value></HeartRateBpm>"
                  "<DistanceMeters>  </DistanceMeters></Trackpoint>")},
        {"values deep in their boxes and out of place",
         Document("<Trackpoint>" + t0 +
                  "<Watts>999</Watts><Extensions><ns3:TPX><ns3:Speed>3</ns3:Speed>"
                  "<ns3:Watts>250</ns3:Watts><ns3:Watts>260</ns3:Watts></ns3:TPX></Extensions>"
                  "<HeartRateBpm><Value><Value>1</Value>2</Value></HeartRateBpm>"
                  "<Position><LongitudeDegrees><LatitudeDegrees>48.5</LatitudeDegrees>11.25"
                  "</LongitudeDegrees></Position><Position><LatitudeDegrees>1</LatitudeDegrees>"
                  "<LongitudeDegrees>2</LongitudeDegrees></Position>"
                  "<Lap><Time>2014-07-05T11:00:00Z</Time></Lap></Trackpoint>")},
        {"positions half, off the globe, then whole",
         Document("<Trackpoint>" + t0 +
                  "<Position><LatitudeDegrees>48</LatitudeDegrees></Position></Trackpoint>"
                  "<Trackpoint>" +
                  t0 +
                  "<Position><LatitudeDegrees>95</LatitudeDegrees><LongitudeDegrees>2"
                  "</LongitudeDegrees></Position><Position><LatitudeDegrees>45"
                  "</LatitudeDegrees><LongitudeDegrees>7</LongitudeDegrees></Position>"
                  "</Trackpoint>")},
        {"empty, nested and prefixed trackpoints, odd names",
         Document("<Trackpoint/><tc:Trackpoint>" + t0 +
                  "<Trackpoint><Time>2014-07-05T10:00:09Z</Time></Trackpoint>"
                  "<my-ext.v2 x=\"1\"/><Cadence>70</Cadence></tc:Trackpoint>"
                  "<Trackpoint><a:b:Time>2014-07-05T10:00:02Z</a:b:Time></Trackpoint>")},
        {"mixed content and a byte order mark",
         "\xEF\xBB\xBF" + Document("<Trackpoint>" + t0 +
                                   "<AltitudeMeters>12<x/>3</AltitudeMeters>"
                                   "<DistanceMeters>\n<b>7</b>8\n</DistanceMeters></Trackpoint>")},
        {"no trackpoints", "<TrainingCenterDatabase/>"},
    };
    return cases;
}

// Files the scanner leaves to the tree.
std::vector<std::pair<const char*, std::string>> NotPlain() {
    // `tp` is a minimal trackpoint; `whole` is a complete well-formed document that several cases
    // damage in one place.
    const std::string tp = "<Trackpoint><Time>2014-07-05T10:00:00Z</Time></Trackpoint>";
    const std::string whole = Document(tp);
    // Little-endian UTF-16 of `whole`: the bytes FF FE, then each ASCII character followed by a
    // zero byte.
    std::string utf16 = "\xFF\xFE";
    for (char c : whole) utf16 += std::string{c, '\0'};
    // "cut short" drops the last 30 characters; the remaining cases break the markup or use a
    // construct such as CDATA, a DOCTYPE, a NUL byte or UTF-16.
    return {
        {"cut short", whole.substr(0, whole.size() - 30)},
        {"an unclosed element", whole + "<Extra>"},
        {"a wrong end tag", Document("<Trackpoint></TrackPoint>")},
        {"CDATA", Document("<Trackpoint><Time><![CDATA[2014-07-05T10:00:00Z]]></Time>"
                           "</Trackpoint>")},
        {"a document type", "<!DOCTYPE x>" + whole},
        {"text outside the root", "junk" + whole},
        {"a NUL byte", Document(tp + std::string(1, '\0'))},
        {"UTF-16", utf16},
        {"a tag that does not start with a name", Document("<1a/>")},
        {"attributes run together", Document("<Trackpoint a=\"1\"b=\"2\"/>")},
        {"an unfinished comment", whole + "<!-- open"},
        {"nothing", ""},
        {"not XML", "SRM7 and more"},
    };
}

TEST(TcxPoints, TheScannerReadsWhatTheTreeReads) {
    for (const auto& [name, text] : WellFormed()) {
        SCOPED_TRACE(name);
        const auto scanned = ScanTcxTrackpoints(text);
        // The scanner must return a value for every case here, and the tree reader must succeed
        // without warnings, so each case checks agreement rather than any particular reading.
        ASSERT_TRUE(scanned.has_value());
        TcxImport r;
        std::vector<TcxPoint> tree;
        // On failure `r.message` is streamed into the assertion output.
        ASSERT_TRUE(ReadTcxTrackpointsFromTree(Bytes(text), r, tree)) << r.message;
        EXPECT_TRUE(r.warnings.empty());
        EXPECT_EQ(Lines(*scanned), Lines(tree));
    }
}

TEST(TcxPoints, FilesTheScannerLeavesToTheTree) {
    for (const auto& [name, text] : NotPlain()) {
        SCOPED_TRACE(name);
        // Declining is shown by an empty optional, not by an error.
        EXPECT_FALSE(ScanTcxTrackpoints(text).has_value());
    }
}

// Read from a file in blocks as small as one byte: every construct is cut somewhere.
TEST(TcxPoints, AFileReadInBlocksGivesTheSame) {
    // One path is reused and overwritten for every case.
    test::TempDir dir;
    const std::string path = dir.file("ride.tcx");
    for (const auto& [name, text] : WellFormed()) {
        SCOPED_TRACE(name);
        test::WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
        const auto whole = ScanTcxTrackpoints(text);
        ASSERT_TRUE(whole.has_value());
        // Blocks of 1, 2 and 5 bytes split every tag, entity, comment and the three-byte order
        // mark across reads. `kTcxReadBlock` checks the block size the constant names.
        for (std::size_t block :
             {std::size_t{1}, std::size_t{2}, std::size_t{5}, std::size_t{64}, kTcxReadBlock}) {
            SCOPED_TRACE(block);
            const TcxFileScan scan = ScanTcxFile(path, block);
            // An empty error means the file was read. `bytes` must count the whole file even when
            // blocks are tiny.
            EXPECT_EQ(scan.error, "");
            EXPECT_EQ(scan.bytes, text.size());
            ASSERT_TRUE(scan.points.has_value());
            EXPECT_EQ(Lines(*scan.points), Lines(*whole));
        }
    }
    for (const auto& [name, text] : NotPlain()) {
        SCOPED_TRACE(name);
        test::WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
        // For files the scanner declines, the error still stays empty. This keeps "not plain"
        // apart from a failed read.
        for (std::size_t block : {std::size_t{1}, std::size_t{3}, kTcxReadBlock}) {
            const TcxFileScan scan = ScanTcxFile(path, block);
            EXPECT_EQ(scan.error, "");
            EXPECT_FALSE(scan.points.has_value());
        }
    }
    // A file that does not exist must set `error`.
    EXPECT_NE(ScanTcxFile(dir.file("missing.tcx")).error, "");
}

// A broken file read from disk is read as the tree reads it.
TEST(TcxPoints, ABrokenFileFromDiskKeepsTheTrackpointsBeforeTheBreak) {
    test::TempDir dir;
    // First trackpoint at 10:00:00 with distance 0.
    std::string text = Document(
        "<Trackpoint><Time>2014-07-05T10:00:00Z</Time><DistanceMeters>0</DistanceMeters>"
        "</Trackpoint>");
    // Inserts 19 more before "</Track>": for i=7 the time is "10:00:07" (zero-padded below 10) and
    // the distance 56. That makes 20 trackpoints, the last at 10:00:19 with 152.
    for (int i = 1; i < 20; ++i)
        text.insert(text.find("</Track>"),
                    "<Trackpoint><Time>2014-07-05T10:00:" + std::string(i < 10 ? "0" : "") +
                        std::to_string(i) + "Z</Time><DistanceMeters>" + std::to_string(i * 8) +
                        "</DistanceMeters></Trackpoint>");
    // Truncates 20 bytes before "</Track>", inside the 30-byte "</DistanceMeters></Trackpoint>" of
    // the last trackpoint. Only "</Distance" of it survives, the point is left unclosed, and no
    // closing tags follow.
    text.resize(text.find("</Track>") - 20);
    const std::string path = dir.file("cut.tcx");
    test::WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
    // One trip is filled from the path and one from the same bytes in memory, so both import
    // routes are compared.
    Trip from_disk, from_bytes;
    const TcxImport a = ImportTcxPath(path, "ANNA", from_disk);
    const TcxImport b = ImportTcx(Bytes(text), "ANNA", from_bytes);
    ASSERT_TRUE(a.ok) << a.message;
    // The 19 complete trackpoints before the break are kept; the cut one is not counted.
    EXPECT_EQ(a.count, 19);
    EXPECT_EQ(a.warnings, b.warnings);
    // The cut trackpoint must be reported first, with `kTcxTrackpointCut`.
    EXPECT_EQ(a.warnings[0], kTcxTrackpointCut);
    // `bytes` counts the whole truncated file.
    EXPECT_EQ(a.bytes, text.size());
    // Disk and memory imports must yield identical records.
    EXPECT_TRUE(from_disk.records == from_bytes.records);
}

}  // namespace
}  // namespace vx
