/*
 * Builds the wallet with its balance and video button, and a separate object that carries the
 * components for the daily greeting, low energy and ads. The components get their labels, template
 * and items here and act on them later. The greeting's dialog is passed as a template, so it is
 * not built with the menu.
 */
#include "content/menu/rewards.h"

#include "content/menu/video_clip.h"
#include "content/ui/dialogs.h"
#include "engine/game.h"
#include "frontend/counters.h"
#include "frontend/energy.h"
#include "frontend/esc_menu.h"
#include "frontend/shop_item.h"
#include "frontend/show_ads.h"
#include "frontend/store_manager.h"

namespace tf {
namespace {

/// Room for the most counters that a player can hold, shown whole.
constexpr float balanceShare = 0.6f;
constexpr float balanceInset = 8;
constexpr Vec2 coinSize{64, 64};
constexpr float videoTextSize = 36;

constexpr Vec2 rewardSize{940, 640};
constexpr float giftHeight = 280;
constexpr float giftMargin = 50;

// The title and the text are left blank, as the template does not know the reward.
void buildRewardDialog(GameObject& root) {
    GameObject& body = makeDialog(root, "", rewardSize, theme::green).body;
    Rows rows;
    Image& rays = addPicture(body, "Rays", rows.next(giftHeight), Sprite("ui/rays"), theme::gold);
    // Inset by 50 on every side, the gift is 280 - 2 * 50 = 180 high and the rays show around it.
    addIcon(rays.object(), whole.inset(giftMargin), "gift");
    addLabel(body, "Text", rows.next(), "", theme::body.wrapped());
    Button& collect = addButton(body, "OK", dialogButton(0, 1), {"Collect", "coin", theme::green});
    removesDialog(collect, root);
    collect.object().add<CancelButton>();
}

} // namespace

void addWallet(GameObject& parent) {
    GameObject& wallet = addWidget(parent, "Wallet", onStage(anchor::topRight, walletOffset, walletSize));
    // Takes 282 of the wallet's 470 and stands 8 in from its top and bottom, so it is slimmer than
    // the video button beside it.
    GameObject& balance =
        addSurface(wallet, "Balance", whole.part(0, balanceShare).inset(0, balanceInset, 0, balanceInset),
                   theme::well)
            .object();
    addIcon(balance, at(anchor::left, {balanceInset, 0}, coinSize), "coin");
    // The coin spans 8 to 72 from the left, and the amount starts at 64 + 8 = 72, right where it
    // ends.
    Text& amount = addLabel(balance, "Amount", whole.inset(coinSize.x + balanceInset, 0, balanceInset, 0), "",
                            theme::label.tinted(theme::gold));
    balance.add<CreditsDisplay>().text = amount;

    // The caption is made from rewardCounters, so it follows that constant when it changes.
    Button& video = addButton(wallet, "Video", whole.part(balanceShare, 1),
                              {"+" + std::to_string(rewardCounters), "video", theme::green, videoTextSize});
    video.onClick.connect(video.object().add<WatchRewardAd>(), &WatchRewardAd::Reward);
}

void addRewards(GameObject& canvas) {
    GameObject& rewards = addWidget(canvas, "Rewards", whole);
    auto& greeter = rewards.add<StoreManager>();
    greeter.message = Template("DailyReward", buildRewardDialog);
    greeter.shopItems = canvas.game().shared().get<ShopCatalogue>().all(ShopItemType::Color);
    rewards.add<CheckForLowEnergy>().energyOn = true;
    rewards.add<AdsInitialise>();
    rewards.add<ShowAds>();
    buildVideoScreen(rewards.addChild("Video"));
}

} // namespace tf
