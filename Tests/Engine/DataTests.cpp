/*
 * Checks how JSON text becomes structs, data files and templates, and how faults in them are
 * reported. The small types below describe their keys in Map, which serves both reading and
 * writing. DataTest writes a farm and a goat template into a temporary folder and loads them
 * through Assets, as a game would load its data.
 */
#include "Engine/Base/Files.h"
#include "Tests/Support/Stage.h"

#include <gmock/gmock.h>

namespace Engine {

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Season { Dry, Wet };
// The names stand in the order of the enumerators.
constexpr auto EnumNames(Season) {
    return std::array{"Dry", "Wet"};
}

struct Well {
    int Depth = 7;
    float Level = 0.8f;

    void Map(JsonMapper& json) {
        json("Depth", Depth);
        json("Level", Level);
    }
};

struct Farm {
    std::string Name = "ferme";
    Season When = Season::Dry;
    std::vector<Well> Wells;
    const Template* Animal = nullptr;

    void Map(JsonMapper& json) {
        json("Name", Name);
        json("When", When);
        json("Wells", Wells);
        // Templates are read by name but not written, which is why the text expected from ToJson
        // below has no "Animal".
        if (json.IsReading())
            json("Animal", Animal);
    }
};

struct Goat final : Component {
    int Horns = 2;
    int HornsAtBirth = 0;
    Vec2 Birthplace;

    void Map(JsonMapper& json) override { json("Horns", Horns); }

    // Records what is already in place at this moment, so that a test can tell whether the data
    // and the position came first.
    void OnCreate() override {
        HornsAtBirth = Horns;
        Birthplace = Object().Position();
    }
};

struct DataTest : testing::Test {
    // Stands before Shipped, which takes its path, and is therefore also destroyed after it.
    TemporaryFolder Folder;
    Assets Shipped{Folder.Path()};

    DataTest() { Shipped.RegisterComponent<Goat>("Goat"); }

    // Both files are written before the load, because reading "Animal" in the farm leads on to the
    // template's file.
    Farm Load(std::string_view farm, std::string_view goat) {
        Files::Write(Folder / "Data/Farm.json", farm);
        Files::Write(Folder / "Data/Templates/Goat.json", goat);
        return Shipped.Load<Farm>("Farm.json");
    }
};

}

TEST(Json, MissingKeysKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    // A null counts as a missing key, so the name stays "ferme", and a null in the list still
    // makes a well with a depth of 7.
    const auto farm = FromJson<Farm>(R"({"Name": null, "When": "Wet", "Wells": [{"Depth": 3}, null], "Dog": 1})");
    EXPECT_EQ(ToJson(farm),
              R"({"Name":"ferme","When":"Wet","Wells":[{"Depth":3,"Level":0.8},{"Depth":7,"Level":0.8}]})");
    EXPECT_FALSE(FromJson<std::optional<Farm>>("null"));
}

TEST(Json, HostileTextsAreRefusedWithoutBeingQuoted) {
    // The texts cover an empty input, nesting 100000 deep, a byte that is not UTF-8, an unclosed
    // string and a list in place of an object. The numbers are 2^32, which no int holds, a
    // fraction, one beyond float and one beyond double.
    for (const std::string& text :
         {std::string(), std::string(100000, '['), std::string("{\"Name\": \"secret\xff\"}"),
          std::string(R"({"Name": "secret)"), std::string(R"(["secret"])"),
          std::string(R"({"Wells": [{"Depth": 4294967296}]})"), std::string(R"({"Wells": [{"Depth": 1.5}]})"),
          std::string(R"({"Wells": [{"Level": 1e300}]})"), std::string(R"({"Wells": [{"Level": 1e999}]})")})
        EXPECT_THAT([&] { FromJson<Farm>(text); }, ThrowsMessage<JsonError>(testing::Not(HasSubstr("secret"))))
            << text.substr(0, 40);
}

TEST_F(DataTest, ABadFileIsNamedWithItsKeyAndTheReason) {
    const struct {
        const char *Farm, *Goat, *Message;
    } cases[] = {
        {R"({"Wells": [{}, {"Depth": "x"}]})", "{}", "Data/Farm.json: Wells[1].Depth: expected a whole number"},
        {R"({"Nmae": "x"})", "{}", "Data/Farm.json: unknown key \"Nmae\""},
        {R"({"When": "Cold"})", "{}", "Data/Farm.json: When: not one of the known names"},
        {R"({"Animal": "Cow"})", "{}", "Data/Farm.json: Animal: unknown template \"Cow\""},
        {R"({"Animal": "Goat"})", R"({"Components": [{"Type": "Goat", "Horns": []}]})",
         "Data/Templates/Goat.json: Components[0].Horns: expected a whole number"},
    };
    // The whole message is compared. Unlike FromJson above, a load refuses unknown keys, and a
    // fault inside the template names the template's file instead of the farm's.
    for (const auto& bad : cases)
        EXPECT_THAT([&] { Load(bad.Farm, bad.Goat); }, ThrowsMessage<DataError>(testing::StrEq(bad.Message)));
}

TEST_F(DataTest, ATemplatesComponentsAreSetUpAndPlacedBeforeTheyWake) {
    const Farm farm =
        Load(R"({"Animal": "Goat"})", R"({"Name": "Chèvre", "Components": [{"Type": "Goat", "Horns": 4}]})");
    Tests::Stage stage({}, Shipped);
    const Object& object = farm.Animal->Instantiate(stage.Scene().Create("field").SetPosition({1, 1}), {3, 4});
    EXPECT_EQ(object.Name(), "Chèvre");
    EXPECT_EQ(object.Find<Goat>()->HornsAtBirth, 4);
    // The field's own place at (1, 1) is not added to the position.
    EXPECT_EQ(object.Find<Goat>()->Birthplace, Vec2(3, 4));
}

}
