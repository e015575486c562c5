// SPDX-License-Identifier: MIT
// tavrisk-calc batch streams: 300,000 rows piped in from a generator need no more
// memory than 1,000 rows. Both runs get the same mix of rows (numbers, warnings,
// junk, quoted fields over two lines, malformed rows), so that every path through
// the batch is taken in both.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "child_process.h"

namespace tavrisk {
namespace {

void WriteAll(int fd, const std::string& text)
{
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t count = write(fd, text.data() + done, text.size() - done);
        ASSERT_GT(count, 0);
        done += static_cast<std::size_t>(count);
    }
}

std::string Row(std::size_t i)
{
    switch (i % 10) {
    case 0:
        return "0.04,0.5,12\n";  // a guard warning
    case 1:
        return "abc,0.5,12\n";  // unreadable
    case 2:
        return "\"1\n2\",0.5,12\n";  // a quoted field over two lines
    case 3:
        return "0.5,0.5\n";  // malformed: a field short
    default:
        return std::to_string(0.1 + double(i % 997) / 100) + "," +
               std::to_string(0.2 + double(i % 13) / 10) + "," + std::to_string(i % 1000) + "\n";
    }
}

// Streams `rows` rows into tavrisk-calc batch through a pipe; its peak RSS in KB.
long PeakRssOfBatch(std::size_t rows)
{
    int pipeFds[2];
    EXPECT_EQ(pipe2(pipeFds, O_CLOEXEC), 0);
    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // The malformed rows are reported on standard error as well: not wanted here.
    const pid_t pid = testing::StartChild({TAVRISK_CALC_PATH, "batch", "l-bend", "-"}, pipeFds[0],
                                          devNull, devNull);
    close(pipeFds[0]);
    close(devNull);

    std::string chunk = "R,T,L1\n";
    for (std::size_t i = 0; i < rows; ++i) {
        chunk += Row(i);
        if (chunk.size() > 60000) {
            WriteAll(pipeFds[1], chunk);
            chunk.clear();
        }
    }
    WriteAll(pipeFds[1], chunk);
    close(pipeFds[1]);
    const testing::ChildOutcome outcome = testing::WaitForChild(pid);
    EXPECT_EQ(outcome.exitStatus, 1) << rows << " rows";  // warnings and malformed rows
    return outcome.maxRssKb;
}

TEST(BatchMemory, StaysFlatHoweverLongTheInput)
{
    signal(SIGPIPE, SIG_IGN);  // a failing child must fail the test, not kill it
    const long shortRun = PeakRssOfBatch(1000);
    const long longRun = PeakRssOfBatch(300000);
    RecordProperty("peak_rss_1000_rows_kb", std::to_string(shortRun));
    RecordProperty("peak_rss_300000_rows_kb", std::to_string(longRun));
    EXPECT_LE(double(longRun), 1.1 * double(shortRun) + 256)
        << "1,000 rows: " << shortRun << " KB, 300,000 rows: " << longRun << " KB";
}

}  // namespace
}  // namespace tavrisk
