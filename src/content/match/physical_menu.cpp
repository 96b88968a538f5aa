/*
 * Builds a menu out of physical pieces: a hinged lever, a block for each game mode, a spike and
 * two text entries. They all work with the one StartGame on the root, which is therefore added
 * before any of them. The lever, blocks and spike each carry a component that refers to it, while
 * the entries and the error label are stored in its own fields. The pieces are placed relative to
 * the root.
 */
#include "content/match/physical_menu.h"

#include "content/ui/controls.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "match/physical_menu.h"
#include "match/play_menu.h"
#include "shared/sync_data.h"

namespace tf {
namespace {

constexpr float depth = 10;

constexpr Vec3 switchAt{-30, 1, 0};
constexpr Vec3 leverSize{1, 9, depth};
constexpr float leverMass = 0.5f;
constexpr float leverDrag = 6;
/// The lever starts at the host end of its travel, and leans less at the join end.
constexpr float hostAngle = 285;
// Counted from the starting angle, so the far end is 285 + 65 = 350 degrees. That is 10 short of
// upright, against 75 at the host end.
constexpr Span leverTravel{0, 65};

constexpr Vec3 firstBlockAt{-12, 17, 0};
// Modes 0, 1 and 2 stand at x = -12, -2 and 8. The blocks are 5 wide, which leaves gaps of 5
// between them.
constexpr Vec3 blockStep{10, 0, 0};
constexpr Vec3 blockSize{5, 5, depth};

constexpr Vec3 spikeAt{28, 0, 0};
constexpr Vec2 entrySize{600, theme::controlHeight};
constexpr Vec2 entryOffset{0, -theme::margin};
constexpr Vec2 errorOffset{0, -160};

GameObject& addPiece(GameObject& root, const std::string& name, Vec3 position, const std::string& art) {
    GameObject& piece = root.addChild(name, position);
    piece.add<SpriteRenderer>().sprite = Sprite("physical_menu/" + art);
    return piece;
}

void addSwitch(GameObject& root, StartGame& startGame) {
    GameObject& lever = addPiece(root, "Switch", switchAt, "lever");
    lever.setLocalAngle(hostAngle);
    auto& body = lever.add<RigidBody>(leverMass);
    // With no gravity the lever does not fall over by its own weight, and the drag slows its swing
    // after a push.
    body.gravityScale = 0;
    body.angularDrag = leverDrag;
    // The box is raised by half its height, 4.5, so that it stands on the object's origin instead
    // of being centred on it.
    lever.add<Collider>(BoxShape{leverSize}, axis::up * leverSize.y / 2.0f);
    lever.add<HingeJoint>().limits = leverTravel;

    auto& hostSwitch = lever.add<HostSwitch>();
    hostSwitch.startGame = startGame;
    hostSwitch.rb = body;
}

void addModeBlock(GameObject& root, StartGame& startGame, int mode) {
    const Vec3 position = firstBlockAt + blockStep * static_cast<float>(mode);
    GameObject& block = addPiece(root, "Mode" + std::to_string(mode), position, "block");
    block.add<Collider>(BoxShape{blockSize});
    auto& choice = block.add<GameModeSet>();
    choice.startGame = startGame;
    choice.gamemode = mode;
}

void addSpike(GameObject& root, StartGame& startGame) {
    GameObject& spike = addPiece(root, "Spike", spikeAt, "spike");
    // A triangle 4 wide and 6 high, with its base level with the root.
    spike.add<Collider>(ConvexShape{{{-2, 0}, {0, 6}, {2, 0}}});
    spike.add<LoadGameSpike>().startGame = startGame;
}

// Both entries use the same component type, and `changed` picks which of its methods runs when
// editing ends. The lambda drops the text that the event passes, as those methods take no
// argument.
GameObject& addEntry(GameObject& canvas, std::string name, std::string text, void (SetIP::*changed)()) {
    InputField& field =
        addField(canvas, std::move(name), at(anchor::top, entryOffset, entrySize), {.text = std::move(text)});
    auto& entry = field.object().add<SetIP>();
    entry.mainInputField = field;
    field.onEndEdit.connect(entry, [&entry, changed](const std::string&) { (entry.*changed)(); });
    return field.object();
}

void addEntries(GameObject& root, StartGame& startGame) {
    GameObject& canvas = root.addChild("Entries");
    canvas.add<Canvas>();
    startGame.ip = addEntry(canvas, "Address", "localhost", &SetIP::ValueChanged);
    startGame.numEnter = addEntry(canvas, "Count", "5 Bots", &SetIP::PlayerNumValueChanged);
    startGame.error =
        addLabel(canvas, "Error", at(anchor::top, errorOffset, entrySize), "Could not connect", theme::label)
            .object();
    // The label has its text from the start and is only hidden, so it has to be activated to be
    // seen.
    startGame.error->setActive(false);
}

void buildPhysicalMenu(GameObject& root) {
    auto& startGame = root.add<StartGame>();
    addSwitch(root, startGame);
    for (int mode = 0; mode < modes::count; ++mode) addModeBlock(root, startGame, mode);
    addSpike(root, startGame);
    addEntries(root, startGame);
}

} // namespace

Template physicalMenuTemplate() {
    return {"PhysicalMenu", buildPhysicalMenu};
}

} // namespace tf
