/*
 * Tests how components find their peers when a scene is loaded and how a missing one is reported.
 * Teller asks for a required Bank and an optional Radio in OnCreate, and two scenes offer it
 * different company: one has no bank, the other makes the bank after the teller.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "support/TestWorld.h"

namespace {

class Bank : public engine::Component {};
class Radio : public engine::Component {};

// Needs a bank; a radio is welcome but may be missing.
class Teller : public engine::Component {
public:
    Bank* bank = nullptr;
    Radio* radio = nullptr;

protected:
    void OnCreate() override {
        // A failed Require leaves a report behind, while a failed FindOptional just gives null.
        bank = Require<Bank>();
        radio = FindOptional<Radio>();
    }
};

TEST(PeerLookup, AMissingRequiredPeerIsReportedWithTheComponentAndTheScene) {
    testing_support::TestWorld world;
    engine::Runtime& runtime = world.Runtime();
    runtime.RegisterScene(
        "Branch", [](engine::Scene& s) { s.CreateEntity("teller").AddComponent<Teller>(); });
    runtime.RegisterScene("HeadOffice", [](engine::Scene& s) {
        s.CreateEntity("teller").AddComponent<Teller>();
        s.CreateEntity("bank").AddComponent<Bank>();
    });

    runtime.LoadScene("Branch");
    // LoadScene only queues the load. This call carries it out at once, without running a frame.
    runtime.ApplyPendingLoad();
    const auto& reports = world.Scene().MissingPeers();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].scene, "Branch");
    EXPECT_EQ(reports[0].component, "Teller");
    EXPECT_EQ(reports[0].peer, "Bank");

    // Peers made later in the same build are found: lookups run when the build is done.
    runtime.LoadScene("HeadOffice");
    runtime.ApplyPendingLoad();
    // The one report is still the one from Branch: reports outlast a scene change, and neither the
    // bank that was found nor the absent radio added another.
    EXPECT_EQ(world.Scene().MissingPeers().size(), 1u);
    auto* teller = world.Scene().Find<Teller>();
    ASSERT_NE(teller, nullptr);
    EXPECT_EQ(teller->bank, world.Scene().Find<Bank>());
    EXPECT_EQ(teller->radio, nullptr);
}

}  // namespace
