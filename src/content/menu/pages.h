#pragma once

// Each of these fills the body of one framed page of the menu.
namespace tf {

class GameObject;

// Playing.
void buildCampaignPage(GameObject& body);
void buildFreeForAllPage(GameObject& body);
void buildJoinPage(GameObject& body);
void buildHostPage(GameObject& body);
void buildPartyPage(GameObject& body);

// The shop, settings and profile.
void buildShopPage(GameObject& body);
void buildGraphicsPage(GameObject& body);
void buildAudioPage(GameObject& body);
void buildAccountPage(GameObject& body);
void buildStatisticsPage(GameObject& body);
void buildAchievementsPage(GameObject& body);

// Controls.
void buildKeysPage(GameObject& body);
void buildSticksPage(GameObject& body);

} // namespace tf
