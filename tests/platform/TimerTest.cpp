// Window-less timers through the event loop: ticks and timeouts in order,
// restarts, refusals, the registry, and waiting.

#include "CTimer.h"
#include "modTimer.h"
#include "modWindows32API.h"

#include "TestSupport.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

namespace {

class TimerTest : public UiTest {
protected:
    void TearDown() override
    {
        RemoveAll();
        SetWaitCeiling(-1);
        QCoreApplication::processEvents();   // releases timers let go during their tick
    }
};

// What the owner saw: "T" per tick, "O" for the timeout with the state
// read inside it ("O:active,elapsed").
struct Recorder {
    explicit Recorder(CTimer& timer)
    {
        QObject::connect(&timer, &CTimer::Tick, [this, &timer] {
            seen += "T";
            if (onTick)
                onTick(timer);
        });
        QObject::connect(&timer, &CTimer::Timeout, [this, &timer] {
            seen += "O:" + std::to_string(timer.blnTimerActive()) + "," + std::to_string(timer.lngElapsed());
        });
    }
    std::string seen;
    std::function<void(CTimer&)> onTick;
};

TEST_F(TimerTest, TicksThenTimesOutAsATableOfCases)
{
    struct Case { int32_t timeout; std::string expected; };
    const Case cases[] = {
        {0, "TO:0,0"},          // a new timer ticks once
        {1, "TO:0,0"},
        {3, "TTTO:0,0"},
        {-5, "TO:0,0"},         // stored as 0
    };
    for (const Case& c : cases) {
        auto timer = CTimer::Create();
        timer->setLngTimeout(c.timeout);
        EXPECT_EQ(timer->lngTimeout(), c.timeout < 0 ? 0 : c.timeout);
        Recorder recorder(*timer);
        timer->StartTimer();
        EXPECT_TRUE(timer->blnTimerActive());
        EXPECT_NE(timer->lngTimerID(), 0);
        QTRY_VERIFY(!timer->blnTimerActive());
        EXPECT_EQ(recorder.seen, c.expected) << c.timeout;
        EXPECT_EQ(timer->lngTimerID(), 0);
        EXPECT_EQ(RegisteredTimerCount(), 0);
    }
}

TEST_F(TimerTest, StopAndRestartAndRefusal)
{
    auto timer = CTimer::Create();
    timer->setLngTimeout(1000);
    Recorder recorder(*timer);
    timer->StartTimer();
    QTRY_VERIFY(timer->lngElapsed() >= 2);
    timer->StopTimer();
    EXPECT_EQ(timer->lngElapsed(), 0);
    EXPECT_FALSE(timer->blnTimerActive());
    QTest::qWait(20);
    EXPECT_EQ(recorder.seen.find('O'), std::string::npos);   // no timeout after a stop
    EXPECT_EQ(timer->lngElapsed(), 0);

    // A restart gives a fresh identifier and count 0.
    timer->StartTimer();
    const int32_t firstID = timer->lngTimerID();
    QTRY_VERIFY(timer->lngElapsed() >= 1);
    timer->StartTimer();
    EXPECT_NE(timer->lngTimerID(), firstID);
    EXPECT_EQ(timer->lngElapsed(), 0);
    EXPECT_EQ(RegisteredTimerCount(), 1);
    TimerProc(firstID);   // the old identifier's late tick finds nobody
    EXPECT_EQ(timer->lngElapsed(), 0);

    // A negative interval is a refused start.
    timer->setLngInterval(-1);
    timer->StartTimer();
    EXPECT_EQ(timer->lngTimerID(), 0);
    EXPECT_FALSE(timer->blnTimerActive());
    EXPECT_EQ(RegisteredTimerCount(), 0);
}

TEST_F(TimerTest, StopInsideTickAndTwoTimersKeepTheirOwnTicks)
{
    auto stopped = CTimer::Create();
    stopped->setLngTimeout(5);
    Recorder stoppedRecorder(*stopped);
    stoppedRecorder.onTick = [](CTimer& timer) { timer.StopTimer(); };
    stopped->StartTimer();

    auto first = CTimer::Create();
    auto second = CTimer::Create();
    first->setLngTimeout(2);
    second->setLngTimeout(4);
    Recorder firstRecorder(*first);
    Recorder secondRecorder(*second);
    first->StartTimer();
    second->StartTimer();
    QTRY_VERIFY(!second->blnTimerActive() && !first->blnTimerActive());
    EXPECT_EQ(firstRecorder.seen, "TTO:0,0");
    EXPECT_EQ(secondRecorder.seen, "TTTTO:0,0");
    // Stopped during its tick with a larger timeout: the count the tick adds stays.
    EXPECT_EQ(stoppedRecorder.seen, "T");
    EXPECT_EQ(stopped->lngElapsed(), 1);
}

TEST_F(TimerTest, AReleasedRunningTimerStillEndsByItsTimeout)
{
    std::weak_ptr<CTimer> watched;
    bool timedOut = false;
    {
        auto timer = CTimer::Create();
        timer->setLngTimeout(2);
        QObject::connect(timer.get(), &CTimer::Timeout, [&timedOut] { timedOut = true; });
        timer->StartTimer();
        watched = timer;
    }
    EXPECT_FALSE(watched.expired());
    QTRY_VERIFY(timedOut);
    QTRY_VERIFY(watched.expired());
}

TEST_F(TimerTest, WaitLetsOtherEventsRunAndRemoveAllEndsIt)
{
    int otherEvents = 0;
    QTimer other;
    QObject::connect(&other, &QTimer::timeout, [&otherEvents] { ++otherEvents; });
    other.start(1);
    QElapsedTimer clock;
    clock.start();
    API_Wait(60);
    EXPECT_GE(clock.elapsed(), 50);
    EXPECT_GT(otherEvents, 0);
    other.stop();

    // A wait running at shut-down ends when every timer is removed.
    bool waitEnded = false;
    QTimer::singleShot(10, [] { RemoveAll(); });
    clock.restart();
    API_Wait(60000);
    waitEnded = true;
    EXPECT_TRUE(waitEnded);
    EXPECT_LT(clock.elapsed(), 30000);
    EXPECT_EQ(RegisteredTimerCount(), 0);

    // The test setting shortens every wait.
    SetWaitCeiling(5);
    clock.restart();
    API_Wait(60000);
    EXPECT_LT(clock.elapsed(), 30000);
}

} // namespace
