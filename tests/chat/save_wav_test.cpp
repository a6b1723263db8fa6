/*
 * Saves clips as WAV files and reads them back byte by byte, without relying on the app's own
 * reader except for one cross-check. The helpers decode the little-endian fields, and the tests
 * compare them with values worked out from the clip. They also pin the file naming, the replacing
 * of an earlier file, and the rule that a failed save leaves no file behind.
 */
#include "chat/save_wav.h"

#include "platform/files.h"
#include "tests/support/play.h"

#include <sys/resource.h>

#include <csignal>

namespace chirpo {
namespace {

// Starts at the highest byte and shifts each lower one in: 80 3E 00 00 becomes 0x3E80, which is
// 16000. The cast to unsigned char keeps bytes above 127 from being sign-extended.
uint32_t U32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}
uint16_t U16(const std::string& bytes, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                                             << 8);
}
// Samples follow the 44-byte header at two bytes each, so sample 4 starts at byte 52.
int16_t Sample(const std::string& bytes, int index) { return static_cast<int16_t>(U16(bytes, 44 + index * 2)); }

std::string Saved(const std::string& name) { return ReadFile(Files::PathOf(name)).value_or(""); }

} // namespace

TEST(SaveWav, ATwentySecondChatRecordingIsWrittenWholeWithItsHeader) {
    Driver app({.wire = [](Node&) {}});
    Samples clip{.values = std::vector<float>(320000), .rate = 16000};
    // Values are scaled by 32767 and cut towards zero, so 0.5 gives 16383.5 and then 16383. The 2
    // gives 65534, which does not fit and reads back as -2.
    clip.values[0] = 1, clip.values[1] = -1, clip.values[2] = 0.5f, clip.values[3] = -0.5f, clip.values[4] = 2;
    ASSERT_TRUE(SaveWav::Save("/Audio/test.wav", clip));

    const std::string bytes = Saved("Audio/test.wav");
    ASSERT_EQ(bytes.size(), 640044u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(bytes.substr(36, 4), "data");
    // The RIFF size leaves out its own first 8 bytes: 640044 - 8.
    EXPECT_EQ(U32(bytes, 4), 640036u);
    EXPECT_EQ(U32(bytes, 16), 16u);
    EXPECT_EQ(U16(bytes, 20), 1);
    EXPECT_EQ(U16(bytes, 22), 1);
    EXPECT_EQ(U32(bytes, 24), 16000u);
    // Bytes per second: 16000 samples of two bytes on one channel.
    EXPECT_EQ(U32(bytes, 28), 32000u);
    EXPECT_EQ(U16(bytes, 32), 2);
    EXPECT_EQ(U16(bytes, 34), 16);
    EXPECT_EQ(U32(bytes, 40), 640000u);
    EXPECT_EQ(Sample(bytes, 0), 32767);
    EXPECT_EQ(Sample(bytes, 1), -32767);
    EXPECT_EQ(Sample(bytes, 2), 16383);
    EXPECT_EQ(Sample(bytes, 3), -16383);
    EXPECT_EQ(Sample(bytes, 4), static_cast<int16_t>(65534)) << "out of range keeps its low 16 bits";
    EXPECT_EQ(Samples::Decode(bytes)->values.size(), 320000u) << "a standard reader takes it";
}

TEST(SaveWav, NamesKeepOrGainTheirEndingAndASecondSaveReplacesTheFirst) {
    Driver app({.wire = [](Node&) {}});
    const Samples longer{.values = std::vector<float>(100, 0.25f), .rate = 8000};
    const Samples shorter{.values = std::vector<float>(10, -0.25f), .rate = 8000};
    // The ending is matched without regard to case and only at the end of the name, so ".wav" in
    // the middle does not count.
    for (const auto& [name, file] : {std::pair{"/a.WaV", "a.WaV"}, {"/b", "b.wav"}, {"/c.wav.txt", "c.wav.txt.wav"}}) {
        ASSERT_TRUE(SaveWav::Save(name, longer)) << name;
        ASSERT_TRUE(SaveWav::Save(name, shorter)) << name;
        // Ten samples make 20 bytes. The first save wrote 200, so any remainder of it would show
        // in the size.
        EXPECT_EQ(Saved(file).size(), 44u + 20) << name;
        EXPECT_EQ(Sample(Saved(file), 9), -8191) << name;
    }
}

TEST(SaveWav, AFailedWriteLeavesNoOldRecordingToSend) {
    Driver app({.wire = [](Node&) {}});
    ASSERT_TRUE(SaveWav::Save("/Audio/test.wav", {.values = std::vector<float>(10), .rate = 16000}));
    // A disk that fills up part of the way through.
    rlimit limit{}, small{.rlim_cur = 4096, .rlim_max = RLIM_INFINITY};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Crossing the size limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error that Save can report. The 40000 bytes of samples are far over
    // the limit of 4096.
    const auto signalled = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = SaveWav::Save("/Audio/test.wav", {.values = std::vector<float>(20000), .rate = 16000});
    // Both settings belong to the whole process, so they are put back before any check can write
    // output.
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, signalled);
    EXPECT_FALSE(saved);
    EXPECT_FALSE(Files::Exists(Files::PathOf("Audio/test.wav")));
}

} // namespace chirpo
