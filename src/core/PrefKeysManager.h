/*
 * Gives names to the strings under which the plugin pack's values are stored, so that the code
 * writing a value and the code reading it use the same key. The class holds only constants, which
 * can be passed as they are to the string_view parameters of PrefsStore. Within this class the
 * strings all differ, and a new one has to keep that up, since two equal keys would share one
 * stored value.
 */
#pragma once
#include <string>

namespace TavriPlugins {

// Keys of the plugin pack's saved values. Some are equal to keys of PrefKeys (TIME_STAMP_KEY,
// CURRENT_USER_NAME_KEY, ...) and then name the same stored value. As with PrefKeys the strings
// are the saved format, defined inline so that they are ready before any static initialiser.
class PrefKeysManager {
public:
    // Deleted because the keys are reached through the class name and an object would hold
    // nothing.
    PrefKeysManager() = delete;

    static inline const std::string ADS_KEY = "AdRemoved";
    static inline const std::string VIP_KEY = "vip_driver";
    static inline const std::string ASSET_XP_KEY = "VCAKLJCW8S";
    // A separate entry from PrefKeys::MONEY_KEY, which is "Coins": writing one leaves the other as
    // it was.
    static inline const std::string ASSET_MONEY_KEY = "CANKLSN8";
    static inline const std::string ASSET_DIAMONDS_KEY = "CAMSCBNI9";
    static inline const std::string ASSET_COINS_KEY = "ASCNKASC83";
    static inline const std::string ASSET_BUNDLES_KEY = "CXCZFDF35S";
    static inline const std::string ASSET_BOXES_KEY = "ASCAKN292";
    static inline const std::string ASSET_KEYS_KEY = "ADSDN23H";
    static inline const std::string ASSET_POINTS_KEY = "MNLAN8ASD2W";
    // Not the entry DriveCalculator adds to; that one is PrefKeys::TOTAL_DRIVEN_KEY.
    static inline const std::string ASSET_METERS_KEY = "AFSNASNF2";
    // Equal to its namesake in PrefKeys too, so a value written through either class is found
    // through the other.
    static inline const std::string FIRST_TIME_KEY = "ZVBFSTME";
    static inline const std::string TIME_STAMP_KEY = "ZVBTS";
    static inline const std::string TIME_STAMP_DAILY_KEY = "ZVBTSASDAW";
    static inline const std::string CURRENT_WEAPON_KEY = "ZVBCCWPN";
    static inline const std::string CURRENT_USER_NAME_KEY = "ZVBCCUSER";
    static inline const std::string CURRENT_USER_ID_KEY = "ZVBCCUID";
    static inline const std::string CURRENT_USER_AVATAR_KEY = "sdagw3gaz";
    static inline const std::string GP_KILLS_KEY = "ZVBKILK";
    static inline const std::string GP_HOSTAGES_KEY = "ZVBHSTG";
    static inline const std::string GP_OBJ_DESTROYED_KEY = "ZVBHOBJDST";
    static inline const std::string GP_VEH_DESTROYED_KEY = "ZVBVEHDST";
    static inline const std::string GP_HEAD_SHOTS_KEY = "ZVBHSKO";
    static inline const std::string GP_DISTANCE_SHOTS_KEY = "ZVBDISSHOT";
    static inline const std::string GP_SNIPER_SHOTS_KEY = "ZVBSNIKE";
    static inline const std::string GP_TIME_PLAYED_KEY = "ZVBTMPLD";
    static inline const std::string GP_ACHIEVEMENTS_KEY = "ZVBTACHMNT";
    static inline const std::string GP_PERCENTAGE_KEY = "ZVBGCMPPCT";
    static inline const std::string GP_MISSIONS_KEY = "ZVBGPCMISS";
    // Extends GP_MISSIONS_KEY by two letters. A PrefsStore list under that key would append
    // digits, as in "ZVBGPCMISS0", so its entries cannot run into this key.
    static inline const std::string GP_MISSIONS_SINGLE_PLAY_KEY = "ZVBGPCMISSPP";
    // The eight ST_ strings from here to ST_SHOW_FPS_KEY match those in PrefKeys letter for
    // letter; changing one side alone would split a setting into two stored values.
    static inline const std::string ST_SOUNDS_KEY = "ZVBSTSND";
    static inline const std::string ST_MUSIC_KEY = "ZVBSTMCSK";
    static inline const std::string ST_VOLUME_KEY = "ZVBSTVLMK";
    static inline const std::string ST_QUALITY_KEY = "ZVBQLTYK";
    static inline const std::string ST_RESOLUTION_KEY = "ZVBSRCRSLK";
    static inline const std::string ST_STAY_AWAKE_KEY = "ZVBSTSTYAWK";
    static inline const std::string ST_TARGET_FPS_KEY = "ZVBTRGFPSK";
    static inline const std::string ST_SHOW_FPS_KEY = "ZVBSHFPSOSRC";
    static inline const std::string CT_SENSTIVITY_MOVE_KEY = "ZVBCTSNTMV";
    static inline const std::string CT_SENSTIVITY_LOOK_KEY = "ZVBCTSNTLKK";
    static inline const std::string CT_AUTO_FIRE_KEY = "ZVBATFR";
    static inline const std::string CT_LEFTSHOOT_BTN_KEY = "ZVBLFTSHBTN";
    static inline const std::string CT_CROSSHAIR_COLOR_KEY = "ZVBCRSHCLR";
    static inline const std::string WP_RANGE_UPGRADE = "ZVBWPUGRDRNG";
    static inline const std::string WP_DAMAGE_UPGRADE = "ZVBWPUGRDDMG";
    static inline const std::string WP_ACCURACY_UPGRADE = "ZVBWPUGRDACRC";
};

}  // namespace TavriPlugins
