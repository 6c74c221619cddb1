#pragma once

#include "Scripts/Festival/Stage/FestivalArt.h"
#include "Scripts/Festival/Troupe/Dancer.h"
#include "Scripts/Run/Guardians/GuardianCharacter.h"

/// The three kinds of dancer. Each keeps a reference to its pictures.
namespace Kovalune::Festival {

/// A guardian: its straw flares as it spins.
class KovaluneDancer final : public Dancer {
public:
    KovaluneDancer(const Entrance& entrance, const Run::Guardians::GuardianCharacter& character);

    /// It sways, sinks, and leaves an empty heap. Later calls change nothing.
    void Fall() { _fall = _fall.value_or(0); }
    bool HasFallen() const { return _fall >= SwaySeconds + CollapseSeconds; }

private:
    static constexpr float SwaySeconds = 0.7f;
    static constexpr float CollapseSeconds = 0.35f;

    void Dance(const FestivalMoment& moment) override;
    void Collapse(float seconds);

    const Run::Guardians::GuardianCharacter& _character;
    std::optional<float> _fall; // seconds since it began
};

/// An ancestor: it treads on the beat, then whirls until its cloths stand out.
class EgungunDancer final : public Dancer {
public:
    /// Dancers on a different `foot` are never on the same step.
    EgungunDancer(const Entrance& entrance, const EgungunSet& set, int foot);

private:
    void Dance(const FestivalMoment& moment) override;

    const EgungunSet& _set;
    int _foot;
};

/// A carved mask that takes two small steps to the beat.
class GeledeDancer final : public Dancer {
public:
    GeledeDancer(const Entrance& entrance, const Frames& frames, bool mirrored);

private:
    void Dance(const FestivalMoment& moment) override;

    const Frames& _frames;
};

}
