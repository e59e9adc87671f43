#pragma once

#include <map>
#include <string>
#include <vector>

#include "Classes/common/DeviceId.h"
#include "Classes/toolkit/AnimatedSprite.h"
#include "Classes/toolkit/BitmapText.h"
#include "Classes/toolkit/ButtonSprite.h"
#include "Classes/toolkit/Rectangle.h"
#include "Classes/toolkit/RenderSprite.h"
#include "Classes/toolkit/ScaleSprite.h"
#include "Classes/toolkit/Text.h"
#include "Classes/toolkit/TiledTexture2D.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

/// The resource manager of one scene. Each factory makes a new node, which the manager keeps alive, in the scene or
/// out of it, until `resetAllTexture`. Pictures are named without ".png"; what is not there is reported missing.
class ResourceUtil {
public:
    // Pictures.

    /// Adds a sheet's frames. A frame named NAME_COLUMNS or NAME_COLUMNS_ROWS is also the tile strip NAME.
    void loadSheets(const std::string& plistPath);
    /// Loads the loose files that `setFileListPool` listed for the directory, as textures and strips.
    void loadImage(const std::string& directory);
    void setFileListPool(const std::string& directory, std::vector<std::string> fileNames);

    /// Whether `getAnimatedSprite` would give a sprite. A mere question, which reports nothing.
    bool isAnimatedSprite(const std::string& name) const;
    const TiledTexture2D* getTiledTexture(const std::string& name) const;
    void setTiledTexturePool(const std::string& name, TiledTexture2D strip);
    engine::Texture* getTexture(const std::string& name) const;
    void setTexturePool(const std::string& name, engine::Texture* texture);

    /// Lets particle files and their pictures be named without their folders.
    static void addParticlePaths();

    // Factories.

    ExSprite* getSprite(const std::string& name);
    ExSprite* getSprite(const std::string& file, FromFile);
    ScaleSprite* getScaleSprite(const std::string& name);
    RenderSprite* getRenderSprite(const std::string& name);
    ButtonSprite* getButtonSprite(const std::string& name);
    ButtonSprite* getButtonSprite(const std::string& name, const std::string& disabledName);
    /// Null when there is no such strip.
    AnimatedSprite* getAnimatedSprite(const std::string& name);
    /// Like `getAnimatedSprite`, but never null: a missing strip gives a figure that shows nothing.
    AnimatedSprite* getFigure(const std::string& name);
    Text* getText(float x, float y, int fontSize, const std::string& text, bool shadow, FontType fontType);
    BitmapText* getBitmapText(float x, float y, const std::string& fontFile, const std::string& text);
    /// The measures are cut to whole points.
    Rectangle* getRectangle(float x, float y, float width, float height);
    /// A black rectangle over the whole screen.
    Rectangle* getScreenCover();
    /// Null when the system cannot be made.
    engine::ParticleSystem* getParticle(const std::string& file);
    engine::ParticleSystem* getParticle3D(const std::string& file, const std::string& material);

    /// Every button made, oldest first. Copy it before making more while walking it.
    const std::vector<ButtonSprite*>& getButtonList() const { return buttonList; }
    /// Appends a button to that list, and keeps it like any node made here.
    void setButtonList(ButtonSprite* button);

    /// Stops, detaches and lets go of every node made, and unloads the sheets and, unless the title is being left,
    /// the sounds. The nodes last until the callback that asked for this has returned.
    void resetAllTexture();

    // Music and sound, which heed the player's settings.

    /// These two load a file of "music/" or "sound/", and return the path to play it by.
    std::string getMusic(const std::string& name);
    std::string getSound(const std::string& name);

    /// Makes `path` the current music and starts it, unless it is that already. With `keepVolume` the caller fades in.
    void playMusic(const std::string& path, bool keepVolume = false);
    /// Starts `path` from its beginning, whatever the current music is.
    void changeMusic(const std::string& path);
    void loadMusic(const std::string& path);
    void pauseMusic();
    /// Makes `path` the current music, and goes on with it if it was paused or else starts it.
    void resumeMusic(const std::string& path);
    /// Goes on with whatever was paused.
    void resumeMusic2();
    /// Brings back the effects and the current music after the background.
    void rewindMusic();

    /// The volume that the settings give the music, from 0 to 1.
    static float musicVolume();
    void setVolume();
    void setVolume(float volume);

    void playSound(const std::string& path);

    // The device identifier and the save's pass phrase.

    static std::string getUUID() { return ::getUUID(); }
    static std::string getCreateUUID() { return ::getCreateUUID(); }
    static std::string getDbPass() { return ::getDbPass(); }

private:
    template <class Kind>
    Kind* keep(const engine::Ref<Kind>& node);
    void unloadAudio();

    std::vector<engine::Ref<engine::Node>> nodes_;
    std::vector<ButtonSprite*> buttonList;
    std::map<std::string, TiledTexture2D> tiledTexturePool;
    std::map<std::string, engine::Ref<engine::Texture>> texturePool;
    std::map<std::string, std::vector<std::string>> fileListPool;
    std::vector<std::string> audioFileList;
    std::vector<std::string> seFileList;  ///< the sounds loaded on the alternative audio path
};
