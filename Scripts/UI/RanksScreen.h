#pragma once

#include "Scripts/Run/Online/ServerRecords.h"
#include "Scripts/UI/GameScreen.h"
#include "Scripts/UI/TabStrip.h"

namespace Engine {
class Host;
}

namespace Kovalune::Run::Progress {
struct PlayerProfile;
}

namespace Kovalune::UI {

enum class RankedBoard { Daily, Weekly };

/// The online boards, for the world or among friends, with the player's public name and the friends followed.
/// It only shows what it is given: loading a board is the flow's business.
class RanksScreen final : public GameScreen {
public:
    /// The host lends its clipboard.
    explicit RanksScreen(Engine::Host& host);

    Engine::Event<> OnBack;
    Engine::Event<> OnBoardChanged;                 ///< `Board()` is already the new one.
    Engine::Event<int, int> OnRename;               ///< Carries the indices of the title and of the place.
    Engine::Event<std::string_view> OnAddFriend;    ///< Carries the code as it was typed.
    Engine::Event<std::string_view> OnRemoveFriend; ///< Carries a followed code.

    RankedBoard Board() const { return _board; }

    /// Starts afresh on a board that is still loading. The profile is read again at every later change.
    void Open(RankedBoard board, const Run::Progress::PlayerProfile& profile);
    void SetCaption(std::string_view caption);
    void ShowLoading();
    void ShowBoard(Run::Online::BoardResponse response);
    /// Shows the message in place of the rows.
    void ShowProblem(std::string_view message);
    /// Shows the message under the field of the friend code.
    void ShowFriendProblem(std::string_view message);
    /// Shows the profile as it now is, and drops the friend problem.
    void Refresh();

private:
    enum class Circle { World, Friends };

    void SelectBoard(RankedBoard board);
    void SelectCircle(Circle circle);
    void Rebuild();
    void AddRows(Element& list) const;

    std::unique_ptr<Element> MeCard();
    void BeginRenaming();
    void AddNameEditor(Element& body);
    std::string Standing() const;

    std::unique_ptr<Element> FriendsCard();
    std::string FriendLabel(const std::string& code) const;

    Engine::Host& _host;
    Label* _cowries;
    TabStrip<RankedBoard>* _boardTabs;
    TabStrip<Circle>* _circleTabs;
    Label* _caption;
    ScrollView* _list;

    RankedBoard _board = RankedBoard::Daily;
    Circle _circle = Circle::World;
    const Run::Progress::PlayerProfile* _profile = nullptr;
    std::optional<Run::Online::BoardResponse> _response;
    std::string _status;
    std::string _friendProblem;
    bool _renaming = false;
    int _title = 0; // the name being edited
    int _place = 0;
};

}
