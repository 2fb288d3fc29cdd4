// Sounds and channels against the real native library, headless, on the virtual clock.
#include "diz/media/ID3Info.h"
#include "diz/media/SoundTesting.h"
#include "diz/media/SoundTransform.h"
#include "dizrt/Registry.h"
#include "support/SlotRecorder.h"

using namespace sound_testing;
using diz::media::SoundTransform;

namespace {

using SoundTest = VirtualClockTest;

TEST_F(SoundTest, LoadedSoundPlaysAndCompletesOnceAfterItsLength) {
    // Right after a local load the byte counters are still 0 and the sound is not buffering.
    Sound* sound = loadSound(fixture("tone.wav"));
    EXPECT_EQ(sound->bytesLoaded, 0);
    EXPECT_EQ(sound->bytesTotal, 0);
    EXPECT_FALSE(sound->dizGetIsBuffering());
    EXPECT_NEAR(sound->dizGetLength(), toneMs, 0.5);

    SoundChannel* channel = sound->play();
    ASSERT_NE(channel, nullptr);
    CompleteCounter completed(channel);
    // Playing marks a completion as pending, and the first poll, at time 0, leaves the channel
    // listed.
    EXPECT_TRUE(SoundChannel::dizCompletePending());
    SoundChannel::dizPollComplete();
    // At 249 ms the channel has not ended. At 251 ms one poll dispatches soundComplete and unlists
    // it, and the second poll finds nothing more, so the count stays 1 and the handle is cleared.
    advanceMs(toneMs - 1);
    SoundChannel::dizPollComplete();
    EXPECT_EQ(*completed.count, 0);
    EXPECT_EQ(listed(), 1);

    advanceMs(2);
    SoundChannel::dizPollComplete();
    SoundChannel::dizPollComplete();
    EXPECT_EQ(*completed.count, 1);
    EXPECT_TRUE(channel->dizHandle.isNull());
    EXPECT_FALSE(SoundChannel::dizCompletePending());
}

// Each row: start (ms), loops, and when the channel ends (ms after it started).
struct EndCase {
    // Offset into the sound, in ms, where play starts.
    double startMs;
    // Extra repetitions; the row with a negative count ends as if it were 0.
    int32_t loops;
    double endsAt;
};

// A channel plays loops + 1 times from startMs, each pass lasting toneMs - startMs. So loops 2
// ends at 750 ms, and start 100 with loops 1 ends at 2 × 150 = 300 ms. Each row plays a new sound
// on the still-running clock, so endsAt counts from that row's own start.
TEST_F(SoundTest, StartTimeAndLoopsSetTheEnd) {
    const EndCase cases[] = {{0, 0, toneMs},
                             {0, 2, 3 * toneMs},
                             {0, -5, toneMs},
                             {100, 0, toneMs - 100},
                             {100, 1, 2 * (toneMs - 100)}};
    for (const EndCase& c : cases) {
        SoundChannel* channel = loadSound(fixture("tone.wav"))->play(c.startMs, c.loops);
        SoundChannel::dizPollComplete();
        // One ms before its end the channel is unfinished, and at the end exactly it is complete.
        advanceMs(c.endsAt - 1);
        EXPECT_FALSE(channel->dizCheckComplete()) << c.startMs << " " << c.loops;
        advanceMs(1);
        EXPECT_TRUE(channel->dizCheckComplete()) << c.startMs << " " << c.loops;
    }
}

// On the clock, first runs from 0 to 250 and second from 100 to 350. Third starts at 100 with one
// loop and ends at 600.
TEST_F(SoundTest, OverlappingChannelsCompleteIndependently) {
    Sound* sound = loadSound(fixture("tone.wav"));
    SoundChannel* first = sound->play();
    advanceMs(100);
    SoundChannel* second = sound->play();
    SoundChannel* third = loadSound(fixture("tone.wav"))->play(0, 1);
    CompleteCounter firstDone(first), secondDone(second), thirdDone(third);
    EXPECT_EQ(listed(), 3);

    SoundChannel::dizPollComplete();
    // At 250 only first is done, and at 350 second is too. Third stays the single listed channel
    // until the clock passes 600; here the clock reaches 850.
    advanceMs(toneMs - 100);
    SoundChannel::dizPollComplete();
    EXPECT_EQ(*firstDone.count, 1);
    EXPECT_EQ(*secondDone.count, 0);
    advanceMs(100);
    SoundChannel::dizPollComplete();
    EXPECT_EQ(*secondDone.count, 1);
    EXPECT_EQ(*thirdDone.count, 0);
    ASSERT_EQ(listed(), 1);
    EXPECT_EQ(SoundChannel::dizIncompleteList->items[0], third);
    advanceMs(2 * toneMs);
    SoundChannel::dizPollComplete();
    EXPECT_EQ(*thirdDone.count, 1);
    EXPECT_EQ(listed(), 0);
}

TEST_F(SoundTest, StoppedChannelStaysListedUntilTheNextPoll) {
    SoundChannel* channel = loadSound(fixture("tone.wav"))->play();
    CompleteCounter completed(channel);
    advanceMs(100);
    // stop freezes the position at 100 ms and drops the level to 0, but the channel keeps its
    // handle and its listing until the poll. That poll dispatches completion once and resets the
    // position to 0.
    EXPECT_NEAR(channel->dizGetPosition(), 100, 0.5);
    channel->stop();
    EXPECT_EQ(listed(), 1);
    EXPECT_FALSE(channel->dizHandle.isNull());
    advanceMs(20);
    EXPECT_NEAR(channel->dizGetPosition(), 100, 0.5);
    EXPECT_EQ(channel->dizGetLeft(), 0);
    SoundChannel::dizPollComplete();
    EXPECT_EQ(*completed.count, 1);
    EXPECT_EQ(listed(), 0);
    EXPECT_EQ(channel->dizGetPosition(), 0);
}

// A listener that plays again at once, even a sound with nothing left to play, cannot keep the poll
// going: the new channel is tested in the same walk, is not finished yet, and stays listed.
TEST_F(SoundTest, ListenerThatPlaysAgainIsListedAfterThePoll) {
    Sound* sound = loadSound(fixture("tone.wav"));
    // Starting ten lengths in, the channel has nothing to play, so it ends at the first poll.
    SoundChannel* channel = sound->play(10 * toneMs);
    int* replays = new int(0);
    channel->addEventListener(diz::events::Event::SOUND_COMPLETE,
                              dz::Value(dz::makeClosure([sound, replays](std::span<const dz::Value>) {
                                  ++*replays;
                                  return dz::Value(sound->play(10 * toneMs));
                              })));
    advanceMs(1);
    SoundChannel::dizPollComplete();
    EXPECT_EQ(*replays, 1);
    ASSERT_EQ(listed(), 1);
    // The one listed channel is the replay, not the original. The listener sits only on the
    // original, so the next poll ends the replay without playing again.
    EXPECT_NE(SoundChannel::dizIncompleteList->items[0], channel);
    advanceMs(1);
    SoundChannel::dizPollComplete();
    EXPECT_EQ(listed(), 0);
}

TEST_F(SoundTest, ListedChannelWithoutHandleIsDropped) {
    SoundChannel* channel = loadSound(fixture("tone.wav"))->play();
    // With its handle cleared by name, the poll drops the channel and nothing stays pending.
    channel->setFieldByName("dizHandle", dz::Value());
    SoundChannel::dizPollComplete();
    EXPECT_FALSE(SoundChannel::dizCompletePending());
}

TEST_F(SoundTest, TransformsAreClonedAndShapeThePeaks) {
    Sound* sound = loadSound(fixture("tone.wav"));
    SoundChannel* plain = sound->play();
    // The getter hands out a copy, so setting its volume to 0 leaves the channel at volume 1.
    SoundTransform* read = plain->dizGetTransform();
    EXPECT_EQ(read->volume, 1.0);
    EXPECT_EQ(read->pan, 0.0);
    read->volume = 0;
    EXPECT_EQ(plain->dizGetTransform()->volume, 1.0);
    EXPECT_NEAR(plain->dizGetLeft(), tonePeak, 0.01);
    EXPECT_NEAR(plain->dizGetRight(), tonePeak, 0.01);

    // Volume 0.5 with pan 1.0: the full right pan silences the left side and halves the right
    // peak.
    auto* given = new SoundTransform({true, 0.5}, {true, 1.0});
    SoundChannel* panned = sound->play(0, 0, given);
    // play clones the given transform, so changing it afterwards changes nothing.
    given->volume = 1;
    EXPECT_NE(panned->dizTransform, given);
    EXPECT_EQ(panned->dizTransform->volume, 0.5);
    EXPECT_NEAR(panned->dizGetLeft(), 0, 1e-9);
    EXPECT_NEAR(panned->dizGetRight(), tonePeak / 2, 0.01);

    // Volume 0.25 with pan -1.0 gives a quarter peak on the left and none on the right.
    plain->dizSetTransform(new SoundTransform({true, 0.25}, {true, -1.0}));
    EXPECT_NEAR(plain->dizGetLeft(), tonePeak / 4, 0.01);
    EXPECT_NEAR(plain->dizGetRight(), 0, 1e-9);
    // A null transform throws, and the previous transform stays in place.
    EXPECT_NE(thrownBy([&] { plain->dizSetTransform(nullptr); }), "nothing");
    EXPECT_EQ(plain->dizGetTransform()->volume, 0.25);

    auto* defaults = new SoundTransform();
    SoundTransform* copy = defaults->clone();
    EXPECT_NE(copy, defaults);
    EXPECT_EQ(copy->volume, 1.0);
    EXPECT_EQ(copy->pan, 0.0);
}

TEST_F(SoundTest, CloseStopsNewPlaysButNotPlayingChannels) {
    Sound* sound = loadSound(fixture("tone.wav"));
    SoundChannel* channel = sound->play();
    {
        // The recorder counts calls through the native close slot; the second close must not reach
        // it.
        support::SlotRecorder close(Sound::diz_sound_close);
        sound->close();
        sound->close();
        EXPECT_EQ(close.count(), 1);
    }
    // After close, new plays return null, the length reads 0 and no ID3 is given. The channel
    // already playing keeps its position and level and stays listed until its own end.
    EXPECT_EQ(sound->play(), nullptr);
    EXPECT_EQ(sound->dizGetLength(), 0);
    EXPECT_EQ(sound->dizGetID3(), nullptr);
    advanceMs(50);
    EXPECT_NEAR(channel->dizGetPosition(), 50, 0.5);
    EXPECT_GT(channel->dizGetLeft(), 0.1);
    SoundChannel::dizPollComplete();
    EXPECT_EQ(listed(), 1);
    advanceMs(toneMs);
    SoundChannel::dizPollComplete();
    EXPECT_EQ(listed(), 0);
}

TEST_F(SoundTest, ErrorMarksTheSoundBufferingWithoutHandle) {
    Sound* sound = loadSound(fixture("tone.wav"));
    auto* message = new dz::String();
    sound->addEventListener(dz::String("ioError"),
                            dz::Value(dz::makeClosure([message](std::span<const dz::Value> a) {
                                *message = dz::toText(a[0].object()->getFieldByName("text"));
                                return dz::Value();
                            })));
    // dizOnError dispatches ioError carrying the text. It then leaves the sound without a handle:
    // play returns null, and the sound reports buffering and a length of 0.
    sound->dizOnError("gone");
    EXPECT_EQ(std::string(message->view()), "gone");
    EXPECT_EQ(sound->play(), nullptr);
    EXPECT_TRUE(sound->dizGetIsBuffering());
    EXPECT_EQ(sound->dizGetLength(), 0);
}

TEST_F(SoundTest, StatusIsAskedOnlyWhileMarkedLoading) {
    Sound* sound = loadSound(fixture("tone.wav"));
    // While dizLoading is set, a getter asks the native status, which clears the flag and fills
    // the byte counts and the ID3 info.
    sound->setFieldByName("dizLoading", dz::Value(true));
    EXPECT_FALSE(sound->dizGetIsBuffering());
    EXPECT_FALSE(sound->dizLoading);
    EXPECT_GT(sound->bytesTotal, 0);
    EXPECT_EQ(sound->bytesLoaded, sound->bytesTotal);
    EXPECT_NE(sound->dizGetID3(), nullptr);

    // The status slot now answers with an empty value, so the next play, with dizLoading set
    // again, throws.
    support::SlotRecorder status(Sound::diz_sound_get_status, support::answering(dz::Value()));
    sound->dizLoading = true;
    EXPECT_EQ(thrownBy([&] { sound->play(); }), "Could not get sound status");
}

TEST_F(SoundTest, ClassesAnswerByName) {
    const dz::Value args[] = {request(fixture("tone.wav"))};
    // Looking the class up by name and creating it with the request loads the sound as the
    // constructor does.
    auto* made = dynamic_cast<Sound*>(dz::createInstance(dz::findClass("diz.media.Sound"), args));
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->dizHandle.isNull());
    EXPECT_NEAR(dz::toFloat(made->getFieldByName("length")), toneMs, 0.5);
    // Writing length by name leaves the getter's value unchanged.
    made->setFieldByName("length", dz::Value(5.0));
    EXPECT_NEAR(made->dizGetLength(), toneMs, 0.5);
    auto* info = new diz::media::ID3Info();
    // An int written to year reads back as the text "1999", and an unset field reads as null.
    info->setFieldByName("year", dz::Value(1999));
    EXPECT_EQ(text(info->getFieldByName("year")), "1999");
    EXPECT_TRUE(info->getFieldByName("album").isNull());
}

} // namespace
