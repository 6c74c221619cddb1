#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/View.h"
#include "Scripts/Core/SoundId.h"
#include "Scripts/Festival/FestivalCast.h"
#include "Scripts/Festival/FestivalMoment.h"
#include "Scripts/Festival/Overlay/FestivalCaptions.h"

namespace Engine {
class Camera;
}

namespace Kovalune::Core {
class DrumConductor;
}

namespace Kovalune::Festival {

class FestivalStage;
class FestivalView;

/// "La grande sortie des masques", the show that closes the game. One clock drives the drum, the sounds, the stage, the
/// camera and the overlay. Give it an object of its own: it destroys that object when it closes.
class FestivalShow final : public Engine::Component {
public:
    using PlaySound = std::function<void(Core::SoundId sound, float gain)>;

    /// Far above the village, which stays built below it, out of sight.
    static constexpr Engine::Vec2 StagePlace{0, 300};

    /// Raised once, when everything has been taken down.
    Engine::Event<> OnFinished;

    FestivalShow();
    ~FestivalShow() override;

    /// Builds the stage and borrows the drum and the camera; call it once, straight after adding the component.
    /// Returns the overlay, for the caller to attach above the rest of the interface.
    Engine::UI::View& Begin(const FestivalCast& cast, Core::DrumConductor& drum, Engine::Camera& stageCamera,
                            PlaySound play);

    /// Ends the show at once and gives the camera back. The drum plays on, until its owner starts it afresh.
    void Close();

    /// Moves the show's clock. A cue that has sounded does not sound again.
    void JumpTo(float seconds);

private:
    void Update() override;

    void TakeCamera(Engine::Camera& camera);
    void PlayRhythm(const FestivalMoment& moment);
    void PlaySounds(const FestivalMoment& moment);
    void MoveCamera(const FestivalMoment& moment);
    void TickView(const FestivalMoment& moment);

    /// With the fraction of the one that is lighting.
    float VillagesLit(const FestivalMoment& moment) const;

    Engine::Handle<Core::DrumConductor> _drum;
    Engine::Handle<Engine::Camera> _camera;
    Engine::Handle<Engine::Component> _framing;
    Engine::Color _cameraColor;
    PlaySound _play;

    std::unique_ptr<FestivalStage> _stage;
    std::unique_ptr<FestivalView> _view;
    std::vector<FestivalCaption> _captions;

    float _time = 0;
    int _beat = 0;
    std::optional<FestivalAct> _act; // the one that the drum was last started for
    std::string_view _rhythm;

    int _villageCount = 0;
    int _villagesLit = 0;
    int _kovaluneShown = 0;
    bool _crowed = false;
    bool _fell = false;
};

}
