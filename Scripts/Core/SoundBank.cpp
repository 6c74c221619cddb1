/*
 * Answers from the bank's own recordings first, then from a table of synthesised clips. Get falls
 * back to Synthesize, which calls Render only for an id that has no clip yet. The table belongs to
 * the process and not to a bank, so all banks share its clips.
 */
#include "Scripts/Core/SoundBank.h"

#include "Scripts/Core/ProceduralAudio.h"

#include <map>

namespace Kovalune::Core {

using Engine::AudioClip;
using Engine::SharedClip;

namespace {

AudioClip Render(SoundId id) {
    using namespace ProceduralAudio;
    switch (id) {
    case SoundId::DrumLow: return DrumLow();
    case SoundId::DrumHigh: return DrumHigh();
    case SoundId::Bell: return Bell(1180);
    case SoundId::BellLow: return Bell(880);
    case SoundId::Shaker: return Shaker();
    case SoundId::Owl: return OwlHoot();
    case SoundId::Rooster: return RoosterCrow();
    case SoundId::Whoosh: return Whoosh();
    case SoundId::LampOut: return LampOut();
    case SoundId::PerfectChime: return PerfectChime();
    case SoundId::Crowd: return Crowd();
    case SoundId::WoodToc: return WoodToc();
    case SoundId::CordLost: return CordLost();
    case SoundId::StrawFall: return StrawFall();
    case SoundId::Gong: return Gong();
    case SoundId::IronScrap: return IronScrap();
    case SoundId::WoodHigh: return Wood(1380, "BoisAigu");
    case SoundId::WoodLow: return Wood(920, "BoisGrave");
    case SoundId::Kpezin: return Kpezin();
    case SoundId::Calabash: return Calabash();
    case SoundId::TalkingDrum: return TalkingDrum();
    case SoundId::Horn: return Horn();
    // Shares the return below with values that match no case.
    case SoundId::UiTap: break;
    }
    return UiTap();
}

/// Filled on demand, and kept for the whole run. Only one thread asks for sounds.
std::map<SoundId, SharedClip>& Synthesized() {
    static std::map<SoundId, SharedClip> clips;
    return clips;
}

}

const SharedClip& SoundBank::Get(SoundId id) const {
    // The first entry with a clip wins when an id comes twice. The reference returned points into
    // this bank and lasts no longer than its entries.
    for (const Entry& entry : _recordings)
        if (entry.Id == id && entry.Clip)
            return entry.Clip;
    return Synthesize(id);
}

const SharedClip& SoundBank::Synthesize(SoundId id) {
    // Adds an empty pointer on the first request. Map values do not move, so references given out
    // earlier stay valid.
    SharedClip& clip = Synthesized()[id];
    if (!clip)
        clip = std::make_shared<const AudioClip>(Render(id));
    return clip;
}

}
