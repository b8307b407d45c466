#pragma once
#include <string>

// Keys of the game's saved values. These strings are the saved format: a build that reads data
// written by another build must use them exactly, however odd some of them look. Several are
// kept only so that existing data and designer-set key fields stay valid.
// Defined in the header (inline) so that they are ready even for other files' static
// initialisers, whatever order those run in.
class PrefKeys {
public:
    PrefKeys() = delete;

    static inline const std::string TERMSNCONDITIONS_KEY = "maskdalwppqqs";
    static inline const std::string PRIVACY_KEY = "skldalwpw";
    static inline const std::string FIRST_TIME_KEY = "ZVBFSTME";
    static inline const std::string TIME_STAMP_KEY = "ZVBTS";
    static inline const std::string MONEY_KEY = "Coins";
    static inline const std::string CURRENT_USER_NAME_KEY = "ZVBCCUSER";
    static inline const std::string CURRENT_USER_ID_KEY = "ZVBCCUID";
    static inline const std::string CURRENT_MODE_KEY = "cmaskdlwai";
    static inline const std::string CURRENT_CAR_KEY = "sdnjasdw";
    static inline const std::string CURRENT_MISSION_KEY = "cmcmcmascajs8";
    static inline const std::string TOTAL_DRIVEN_KEY = "DASDWGGGW";
    static inline const std::string FUEL_KEY = "cvxdevzvev";
    static inline const std::string ST_SOUNDS_KEY = "ZVBSTSND";
    static inline const std::string ST_MUSIC_KEY = "ZVBSTMCSK";
    static inline const std::string ST_VOLUME_KEY = "ZVBSTVLMK";
    static inline const std::string ST_QUALITY_KEY = "ZVBQLTYK";
    static inline const std::string ST_RESOLUTION_KEY = "ZVBSRCRSLK";
    static inline const std::string ST_STAY_AWAKE_KEY = "ZVBSTSTYAWK";
    static inline const std::string ST_TARGET_FPS_KEY = "ZVBTRGFPSK";
    static inline const std::string ST_SHOW_FPS_KEY = "ZVBSHFPSOSRC";
};
