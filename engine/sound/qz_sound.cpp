/*
 * Plays a MIDI piece through the current sound device's mixer and keeps its state: whether a song
 * is loaded, whether it plays, a start and end window, a loop flag, volume and speed. Load builds
 * the stream on first use through CreateGraph, parses the file into a song and resets the window
 * to the whole piece. Play, Pause and Stop drive the stream. Update turns the stream's completion,
 * or the position passing the end point, into a jump back to the start when looping and a stop
 * otherwise.
 */
#include "engine/sound/qz_sound.h"

#include <string>
#include <vector>

#include "engine/common/game_path.h"
#include "engine/common/system.h"
#include "engine/sound/direct_show.h"
#include "engine/sound/direct_sound.h"
#include "engine/sound/midi_song.h"
#include "engine/sound/music_stream.h"
#include "engine/sound/sound_devices.h"
#include "engine/sound/synthesizer_factory.h"
#include "engine/sound/volume_law.h"

CQZSound::CQZSound() {
    // The registry's volume is kept here so that Load can apply it through SetVolume once a song
    // is in.
    if (registry()) volume_ = registry()->GetVolume();
}

CQZSound::~CQZSound() { stream_.reset(); }

void CQZSound::Detach() {
    // The devices go in order after the registry; the piece must be out of the mixer by then.
    stream_.reset();
    loaded_ = false;
    IQZContent::Detach();
}

std::int64_t CQZSound::GetPosition() const { return stream_ ? stream_->Position() : 0; }
std::int64_t CQZSound::GetDuration() const { return stream_ ? stream_->Duration() : 0; }

void CQZSound::SeekTo(std::int64_t t) {
    if (stream_) stream_->Seek(t);
}

bool CQZSound::IsPlaying() {
    // A piece that has run to its end is over, even before its frame update has noticed; one
    // that loops goes round again.
    return IsLoaded() && state_ == kPlaying && (loop_ || GetPosition() < end_);
}

void CQZSound::Play() {
    if (!loaded_) return;
    // A piece left at or past its end point starts again from the start point instead of playing
    // nothing.
    if (GetPosition() >= end_) SeekTo(start_);
    stream_->Run();
    state_ = kPlaying;
}

void CQZSound::Pause() {
    if (!loaded_) return;
    stream_->Pause();
    state_ = kPaused;
}

void CQZSound::Stop() {
    if (!loaded_) return;
    stream_->Stop();
    state_ = kStopped;
}

void CQZSound::SetVolume(double volume) {
    // The negated test sends NaN to 0 as well as negatives; for example 150 becomes 100 and -3
    // becomes 0.
    volume_ = !(volume > 0.0) ? 0.0 : volume > 100.0 ? 100.0 : volume;
    if (stream_) stream_->SetGain(sound::VolumeToGain(volume_));
}

void CQZSound::SetSpeed(double speed) {
    // Zero, negative and NaN speeds all become a tiny positive speed.
    speed_ = speed > 0.0 ? speed : 0.000001;
    if (stream_) stream_->SetSpeed(speed_);
}

void CQZSound::SetStartPoint(std::int64_t t) {
    start_ = t < 0 ? 0 : t;
    // The position only moves forward here: a position already past the new start is left where it
    // is.
    if (loaded_ && GetPosition() < start_) SeekTo(start_);
}

void CQZSound::SetEndPoint(std::int64_t t) {
    end_ = t;
    if (!loaded_) return;
    const std::int64_t duration = GetDuration();
    // For example, an end of 9000 on a piece lasting 6000 becomes 6000.
    if (end_ > duration) end_ = duration;
    if (GetPosition() > end_) {
        if (loop_) {
            SeekTo(start_);
        } else {
            // Without looping, the piece is parked on its end point so that a later Play restarts
            // from the start point.
            SeekTo(end_);
            Stop();
        }
    }
}

void CQZSound::Activate() {
    if (active_) return;
    // Play does nothing when no song is loaded, yet the piece is still marked active.
    Play();
    active_ = 1;
}

void CQZSound::Deactivate() {
    if (!active_) return;
    // Only a playing piece is paused, so a stopped piece stays stopped.
    if (state_ == kPlaying) Pause();
    active_ = 0;
}

void CQZSound::Update() {
    if (state_ == kStopped || !loaded_) return;
    // A completion reported by the stream marks the piece stopped, and a looping piece is started
    // again at once.
    if (stream_->TakeCompletion()) {
        state_ = kStopped;
        if (loop_) Play();
    }
    if (GetPosition() >= end_) {
        if (loop_)
            SeekTo(start_);
        else
            Stop();
    }
}

bool CQZSound::CreateGraph() {
    // An existing stream is reused without opening the mixer again.
    if (stream_) return true;
    CDirectSound* device = CurrentSoundDevices().sound;
    if (!device || !registry()) {
        DebugOutput("IUnknownの生成に失敗しました\n");
        return false;
    }
    sound::SoundMixer& mixer = device->mixer();
    if (!mixer.Open()) {
        DebugOutput("IUnknownの生成に失敗しました\n");
        return false;
    }
    stream_ = std::make_unique<sound::MusicStream>(
        mixer, sound::CreateSynthesizer(mixer.Rate(), registry()->soundfont()));
    return true;
}

bool CQZSound::Load(const char* path) {
    // Stop is a no-op when nothing is loaded, so the previous piece is silenced first.
    Stop();
    if (!stream_ && !CreateGraph()) return false;
    std::vector<std::uint8_t> bytes;
    sound::MidiSong song;
    if (!path || !*path || !gamepath::ReadAll(path, bytes, gamepath::kMaxMusicFileBytes) ||
        !sound::ParseMidiFile(bytes.data(), bytes.size(), song)) {
        // The piece stays silent without a box; the line says which file, for a log to show.
        std::string line = "ファイル読み込みに失敗しました";
        if (path && *path) line += ": " + gamepath::ResolveForMessage(path);
        DebugOutput(line + "\n");
        // A song is cleared only if one was loaded, so a failed first load leaves the stream
        // untouched.
        if (loaded_) stream_->SetSong({});
        loaded_ = false;
        state_ = kStopped;
        return false;
    }
    stream_->SetSong(std::move(song));
    loaded_ = true;
    state_ = kStopped;
    // Volume is reapplied to the new song, speed goes back to 1, and the window covers the whole
    // piece from 0 to its duration.
    SetVolume(volume_);
    SetSpeed(1.0);
    start_ = 0;
    end_ = GetDuration();
    SeekTo(start_);
    return true;
}
