/*
 * Draws the ranking screen from a few fields: the board, the circle, the last response, a status
 * text and the state of the name editor. Each change sets its fields and then calls Rebuild, which
 * remakes the whole list from them and from the profile. Open must come first, as Rebuild does
 * nothing without a profile, and that profile must outlive its use here because only its address
 * is kept. Requests such as renaming, following a friend or changing board leave as events, and
 * their results come back through the Show methods or Refresh.
 */
#include "Scripts/UI/RanksScreen.h"

#include "Engine/Host/Host.h"
#include "Scripts/Run/Online/VeilleurName.h"
#include "Scripts/Run/Progress/PlayerProfile.h"
#include "Scripts/UI/Texts.h"

#include <fmt/format.h>

namespace Kovalune::UI {

using namespace UiKit;
using Run::Online::BoardEntry;
using Run::Progress::OnlineAccount;
namespace VeilleurName = Run::Online::VeilleurName;

namespace {

// In order of rank: the first colour is for rank 1.
constexpr std::array Podium{Palette::ClothYellow, Palette::Straw, Palette::Wall};
constexpr float BadgeSize = 64;
/// A friend code's six signs, and room for separators.
constexpr int FriendFieldLength = 8;

std::string Score(RankedBoard board, int score) {
    return board == RankedBoard::Weekly ? Texts::WeeklyScore(score) : Texts::Count(score, "cauri", "cauris");
}

void AddMessage(Element& list, std::string_view text) {
    list.Add(Text(text, 30, WithAlpha(Palette::Ivory, 0.8f))).Centered().MarginTop(24);
}

/// A disc of a fixed size, filled for the podium and ringed below it.
std::unique_ptr<Label> RankBadge(int rank) {
    auto badge = Text(std::to_string(rank), 30, Palette::Straw, true);
    badge->Centered().Size(BadgeSize, BadgeSize).NoShrink().MarginRight(18).Rounded(BadgeSize / 2);
    // The lower bound matters as much as the upper one, since the rank less one becomes an index.
    // Rank 3 takes colour 2, while ranks 0 and 4 both get the ring.
    const bool isOnPodium = rank >= 1 && rank <= std::ssize(Podium);
    if (isOnPodium)
        badge->Background(Podium[static_cast<std::size_t>(rank - 1)]).TextColor(Palette::Night);
    badge->Border(isOnPodium ? 0 : 2, WithAlpha(Palette::Straw, 0.5f));
    return badge;
}

std::unique_ptr<Element> EntryRow(const BoardEntry& entry, RankedBoard board) {
    auto row = Row();
    row->AlignItems(Align::Center).PaddingY(14).PaddingLeft(18).PaddingRight(24).MarginBottom(10).Rounded(22);
    if (entry.IsMe)
        row->Background(WithAlpha(Palette::Trance, 0.18f)).Border(2, WithAlpha(Palette::Trance, 0.8f));
    else
        row->Background(WithAlpha(Palette::Shadow, 0.85f));

    row->Add(RankBadge(entry.Rank));
    const std::string name = VeilleurName::Signed(entry.NameTitle, entry.NamePlace, entry.FriendCode);
    row->Add(Text(entry.IsMe ? name + " (toi)" : name, 30)).Grow().Shrink();
    row->Add(Text(Score(board, entry.Score), 28, Palette::Straw, true)).MarginLeft(12).NoShrink();
    return row;
}

/// A word between two arrows, which move `index` round the words. An index beyond them stays as it is until then.
std::unique_ptr<Element> Cycler(std::span<const std::string_view> words, int& index) {
    // There must be at least one word, or the clamp below would have an upper limit under its
    // lower one. With 4 words and an index of 6, the word shown is number 3, counted from 0, while
    // the index stays 6 until an arrow is used.
    const int count = static_cast<int>(words.size());
    const auto chosen = [words, count, &index] {
        return words[static_cast<std::size_t>(std::clamp(index, 0, count - 1))];
    };
    auto word = Text(chosen(), 34);
    const auto arrow = [&](std::string_view mark, int direction) {
        // These captures outlive this function. The index must be a variable that lasts as long as
        // the row, here a member of the screen, and the words are a span over an array that must
        // last too. The label is captured as an object on the heap, so it stays put when its
        // unique_ptr is moved into the row.
        const auto step = [&index, &label = *word, chosen, count, direction] {
            index = VeilleurName::Step(index, direction, count);
            label.SetText(chosen());
        };
        return Badge(mark, step, Palette::Straw, Palette::Straw, false, BadgeSize);
    };
    // Built before the row is filled, because making an arrow dereferences the word's pointer,
    // which is null once the word has been moved into the row.
    auto next = arrow(">", 1);

    auto row = Row();
    row->AlignItems(Align::Center).MarginTop(14);
    row->Add(arrow("<", -1));
    row->Add(std::move(word)).Centered().Grow();
    row->Add(std::move(next));
    return row;
}

}

RanksScreen::RanksScreen(Engine::Host& host) : GameScreen("Classements", 1), _host(host) {
    Element& root = Root();
    root.Add(Header("Classements", Raising(OnBack), _cowries));
    _boardTabs = &root.Add<TabStrip<RankedBoard>>([this](RankedBoard board) { SelectBoard(board); });
    _boardTabs->JustifyContent(Justify::Center);
    _boardTabs->AddTab(RankedBoard::Daily, "Nuit du jour").MarginX(8);
    _boardTabs->AddTab(RankedBoard::Weekly, "Sept nuits").MarginX(8);
    _circleTabs = &root.Add<TabStrip<Circle>>([this](Circle circle) { SelectCircle(circle); }).MarginTop(14);
    _circleTabs->JustifyContent(Justify::Center);
    _circleTabs->AddTab(Circle::World, "Le monde").MarginX(8);
    _circleTabs->AddTab(Circle::Friends, "Mes amis").MarginX(8);
    _caption = &root.Add(Text("", 28, WithAlpha(Palette::Ivory, 0.7f))).Centered().MarginY(18);
    _list = &root.Add<ScrollView>().Grow();
}

// The circle is kept from the last visit, while an unfinished renaming and an old friend problem
// are dropped. The fields come before ShowLoading, whose Rebuild reads them.
void RanksScreen::Open(RankedBoard board, const Run::Progress::PlayerProfile& profile) {
    _profile = &profile;
    _board = board;
    _friendProblem.clear();
    _renaming = false;
    ShowLoading();
    _list->SetOffset(0);
}

void RanksScreen::SetCaption(std::string_view caption) {
    _caption->SetText(caption);
}

void RanksScreen::ShowLoading() {
    // Drops the old rows at once, so that the scores of one board are never drawn under the name
    // of another.
    _response.reset();
    _status = "Le classement arrive...";
    Rebuild();
}

void RanksScreen::ShowBoard(Run::Online::BoardResponse response) {
    _response = std::move(response);
    // Needed for the rows to appear: Rebuild prefers a status text to a response.
    _status.clear();
    Rebuild();
}

// Keeps any response already held, so the player's standing and the friends' labels can still draw
// on it while the message replaces the rows.
void RanksScreen::ShowProblem(std::string_view message) {
    _status = message;
    Rebuild();
}

void RanksScreen::ShowFriendProblem(std::string_view message) {
    _friendProblem = message;
    Rebuild();
}

void RanksScreen::Refresh() {
    ShowFriendProblem("");
}

// Choosing the current board again raises nothing and so starts no new load. The new board is
// stored before the event, and the rows are redrawn only when a Show method or Refresh is called.
void RanksScreen::SelectBoard(RankedBoard board) {
    if (std::exchange(_board, board) != board)
        OnBoardChanged.Raise();
}

// Nothing is loaded here, as one response holds both the world's rows and the friends'.
void RanksScreen::SelectCircle(Circle circle) {
    _circle = circle;
    Refresh();
    _list->SetOffset(0);
}

// All that the list contains is thrown away, so whatever must survive a redraw, such as the
// half-chosen name or the friend problem, lives in a field and not in an element.
void RanksScreen::Rebuild() {
    if (!_profile)
        return;
    _cowries->SetText(std::to_string(_profile->Cowries));
    _boardTabs->Highlight(_board);
    _circleTabs->Highlight(_circle);

    Element& list = _list->Content();
    list.Clear();
    list.Add(MeCard());
    if (_circle == Circle::Friends)
        list.Add(FriendsCard());
    if (_response && _status.empty())
        AddRows(list);
    else
        AddMessage(list, _status);
}

// Reads the response unchecked; Rebuild calls it only when there is one.
void RanksScreen::AddRows(Element& list) const {
    const bool amongFriends = _circle == Circle::Friends;
    const std::vector<BoardEntry>& entries = amongFriends ? _response->Friends : _response->Top;
    for (const BoardEntry& entry : entries)
        list.Add(EntryRow(entry, _board));
    if (entries.empty())
        AddMessage(list, amongFriends ? "Aucun de tes amis n'a encore veillé ce rendez-vous."
                                      : "Personne n'a encore veillé : la première place t'attend.");
}

std::unique_ptr<Element> RanksScreen::MeCard() {
    const OnlineAccount& account = _profile->Account;
    auto card = Card(2);
    Element& body = Body(*card);

    Element& row = body.Add(Row()).AlignItems(Align::Center);
    const std::string name = VeilleurName::Signed(account.NameTitle, account.NamePlace, account.FriendCode);
    row.Add(Text(name, 38, Palette::Straw, true)).Grow().Shrink();
    // The title above keeps showing the saved name while another is being chosen, and the button
    // gives way to the editor.
    if (_renaming)
        AddNameEditor(body);
    else
        row.Add(Small("Changer", [this] { BeginRenaming(); }));

    body.Add(Text(Standing(), 30, WithAlpha(Palette::Ivory, 0.85f))).MarginTop(12);
    return card;
}

void RanksScreen::BeginRenaming() {
    _renaming = true;
    // The editor works on copies, so cancelling needs no undoing: the next renaming starts again
    // from the account.
    _title = _profile->Account.NameTitle;
    _place = _profile->Account.NamePlace;
    Rebuild();
}

void RanksScreen::AddNameEditor(Element& body) {
    const auto openPlaces = static_cast<std::size_t>(VeilleurName::OpenPlaces(_profile->FestivalOpened));
    body.Add(Cycler(VeilleurName::Titles, _title));
    // The number of places on offer depends on whether the festival has opened. A saved place
    // beyond them shows as the last open one, yet its index is kept, and sent unchanged if the
    // player never touches the arrows.
    body.Add(Cycler(std::span(VeilleurName::Places).first(openPlaces), _place));

    const auto close = [this](bool keepsName) {
        // Lowered before the event, so that a listener that refreshes the screen already finds the
        // editor closed. The Rebuild after it shows the new name if the listener has written it to
        // the profile.
        _renaming = false;
        if (keepsName)
            OnRename.Raise(_title, _place);
        Rebuild();
    };
    Element& buttons = body.Add(Row()).MarginTop(18);
    buttons.Add(Small("Garder ce nom", std::bind_front(close, true), true));
    buttons.Add(Small("Annuler", std::bind_front(close, false))).MarginLeft(16);
}

// Goes from what blocks a ranking to the ranking itself: no account, no result yet (an empty
// text), not ranked, then the place. Rank 1 among 250 gives "1er sur 250" and rank 4 gives "4e sur
// 250", each followed by the score.
std::string RanksScreen::Standing() const {
    if (!_profile->Account.Registered)
        return "Ton compte en ligne s'ouvrira dès que ton téléphone sera connecté.";
    if (!_response || !_response->Me)
        return "";
    const BoardEntry& me = *_response->Me;
    if (!me.IsRanked())
        return _board == RankedBoard::Weekly ? "Pas encore classé : tente les sept nuits."
                                             : "Pas encore classé : veille la nuit du jour.";
    return fmt::format("{}{} sur {}, {}", me.Rank, me.Rank == 1 ? "er" : "e", _response->Total,
                       Score(_board, me.Score));
}

std::unique_ptr<Element> RanksScreen::FriendsCard() {
    const OnlineAccount& account = _profile->Account;
    auto card = Card(5);
    Element& body = Body(*card);

    Element& own = body.Add(Row()).AlignItems(Align::Center);
    Label& ownCode = own.Add(Text("Ton code d'ami arrive avec ton compte en ligne.", 30)).Grow().Shrink();
    if (account.Registered) {
        ownCode.SetText("Ton code d'ami : " + account.FriendCode);
        // Reads the code from the profile at the click, not when the card is built.
        own.Add(Small("Copier", [this] { _host.SetClipboard(_profile->Account.FriendCode); }));
    }

    body.Add(Text("Suivre un ami : tape son code de six signes.", 26, WithAlpha(Palette::Ivory, 0.7f))).MarginTop(18);
    // The text goes out as typed; checking it is up to the listener, which can answer with
    // ShowFriendProblem.
    const auto follow = [this](std::string_view typed) { OnAddFriend.Raise(typed); };
    AddCodeEntry(body, 10, FriendFieldLength, "Suivre", follow);
    if (!_friendProblem.empty())
        body.Add(Text(_friendProblem, 26, Palette::ClothYellow)).MarginTop(10);

    for (const std::string& code : _profile->Friends) {
        Element& row = body.Add(Row()).AlignItems(Align::Center).MarginTop(12);
        row.Add(Text(FriendLabel(code), 28, WithAlpha(Palette::Ivory, 0.8f))).Grow().Shrink();
        // The code is copied because the profile's list of friends may change before the click,
        // which would leave a reference to its string dangling.
        row.Add(Small("Retirer", [this, code] { OnRemoveFriend.Raise(code); }));
    }
    return card;
}

// A friend missing from the response and a response not yet there give the same label, the bare
// code marked as unranked.
std::string RanksScreen::FriendLabel(const std::string& code) const {
    if (_response)
        for (const BoardEntry& entry : _response->Friends)
            if (entry.FriendCode == code)
                return fmt::format("{} ({})", VeilleurName::Compose(entry.NameTitle, entry.NamePlace), code);
    return code + ", pas encore classé";
}

}
