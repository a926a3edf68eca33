#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "records/RecordWriter.h"
#include "tests/support/FakeServices.h"

namespace {

// An appender that holds every append until the test lets it go, as a record file locked
// by another program holds a save, and notes the thread that appended.
class HeldAppender final : public LineAppender {
public:
    using LineAppender::appendLines;
    FileError appendLines(const QString& path, const QStringList& lines,
                          AppendWitness* /*witness*/) override {
        std::unique_lock lock(m_mutex);
        m_released.wait(lock, [this] { return m_open; });
        threads.push_back(std::this_thread::get_id());
        return fake.appendLines(path, lines);
    }
    void release() {
        {
            const std::scoped_lock lock(m_mutex);
            m_open = true;
        }
        m_released.notify_all();
    }

    FakeAppender fake;
    std::vector<std::thread::id> threads;

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_open = false;
};

LapTable::Slots lapsOf(int count) {
    LapTable table;
    for (int lap = 1; lap <= count; ++lap) {
        table.RecordLap(QStringLiteral("00:00:%1.000").arg(lap, 2, 10, QLatin1Char('0')));
    }
    return table.slotTexts();
}

class RecordWriterTest : public ::testing::Test {
protected:
    // The follow-ups come through the event loop of the thread that asked.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "RecordWriterTest";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }

    // Lets every save asked for run and its follow-up with it.
    void settle() {
        constexpr int SaveTimeoutMs = 20000;
        ASSERT_TRUE(QTest::qWaitFor([this] { return !writer->busy(); }, SaveTimeoutMs))
            << "the saves asked for have not ended";
    }
    RecordWriter::FollowUp note() {
        return [this](const RecordFile::SaveOutcome& outcome) { outcomes.push_back(outcome); };
    }

    HeldAppender appender;
    FakeLocalClock localClock;
    std::unique_ptr<RecordWriter> writer = std::make_unique<RecordWriter>(
        appender, localClock, RecordFileLocation{QStringLiteral("/records/x.txt"), {}});
    std::vector<RecordFile::SaveOutcome> outcomes;
};

// A save held by a lock returns at once; the saves asked meanwhile follow it in order,
// each dated when it was asked for, and their follow-ups run in the same order.
TEST_F(RecordWriterTest, SavesRunAwayFromTheAskingThreadInTheOrderAsked) {
    writer->save(lapsOf(1), note());
    localClock.time = QTime(14, 5, 10);
    writer->save(lapsOf(2), note());
    localClock.time = QTime(14, 5, 11);
    writer->save(LapTable().slotTexts(), note());
    EXPECT_TRUE(writer->busy());
    EXPECT_TRUE(outcomes.empty());

    appender.release();
    settle();
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_EQ(outcomes[0].status, RecordFile::SaveStatus::Saved);
    EXPECT_EQ(outcomes[1].status, RecordFile::SaveStatus::Saved);
    EXPECT_EQ(outcomes[2].status, RecordFile::SaveStatus::NothingToSave);
    const auto& appends = appender.fake.appends;
    ASSERT_EQ(appends.size(), 2u);
    EXPECT_EQ(appends[0].second[1], "时间：14:05:09");
    EXPECT_EQ(appends[0].second[3], "2：无记录");
    EXPECT_EQ(appends[1].second[1], "时间：14:05:10");
    EXPECT_EQ(appends[1].second[3], "2：00:00:02.000");
    for (const std::thread::id thread : appender.threads) {
        EXPECT_NE(thread, std::this_thread::get_id());
    }
}

// A failed save leaves its block waiting, as the follow-up finds it; the waiting blocks
// can go to another file.
TEST_F(RecordWriterTest, BlocksThatFailedWaitAndMayGoElsewhere) {
    appender.release();
    appender.fake.failure = {FileErrorReason::DiskFull};
    writer->save(lapsOf(10), note());
    writer->save(lapsOf(3), note());
    settle();
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[1].status, RecordFile::SaveStatus::Failed);
    EXPECT_EQ(outcomes[1].reason, "磁盘空间不足");
    EXPECT_EQ(writer->waitingBlocks(), 2);

    appender.fake.failure = {};
    writer->saveWaitingTo(QStringLiteral("/elsewhere/y.txt"), note());
    settle();
    EXPECT_EQ(outcomes.back().status, RecordFile::SaveStatus::Saved);
    EXPECT_EQ(writer->waitingBlocks(), 0);
    ASSERT_EQ(appender.fake.appends.size(), 2u);
    EXPECT_EQ(appender.fake.appends[0].first, "/elsewhere/y.txt");
    EXPECT_EQ(appender.fake.appends[0].second[11], "10：00:00:10.000");
}

// A program that ends waits for the saves asked before it; their follow-ups, which would
// show what nobody sees any more, do not run.
TEST_F(RecordWriterTest, SavingAtTheEndWaitsForTheSavesBeforeIt) {
    writer->save(lapsOf(1), note());
    std::thread lockReleased([this] { appender.release(); });
    const RecordFile::SaveOutcome outcome = writer->saveAndWait(lapsOf(2));
    lockReleased.join();
    EXPECT_EQ(outcome.status, RecordFile::SaveStatus::Saved);
    ASSERT_EQ(appender.fake.appends.size(), 2u);
    EXPECT_EQ(appender.fake.appends[1].second[3], "2：00:00:02.000");
    EXPECT_FALSE(writer->busy());
    QCoreApplication::processEvents();
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(RecordWriterTest, AWriterThatGoesWritesWhatItWasAskedFirst) {
    writer->save(lapsOf(1), note());
    writer->save(lapsOf(2), note());
    std::thread lockReleased([this] { appender.release(); });
    writer.reset();
    lockReleased.join();
    EXPECT_EQ(appender.fake.appends.size(), 2u);
    EXPECT_TRUE(outcomes.empty());
}

}  // namespace
