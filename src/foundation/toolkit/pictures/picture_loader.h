#pragma once

#include "engine/time/routine.h"
#include "engine/time/worker.h"
#include "engine/widgets/picture.h"
#include "foundation/toolkit/pictures/picture_decoding.h"

#include <optional>

class PictureCache;

/// Fetches one picture or video through the file cache, delivers it to one target, and then deletes itself.
///
///     Imvoro::get(this).load(url).into(QImage()).withLoadedAction([this](const QImage& picture) { ... }).start(false);
class Imvoro : public QObject {
public:
    enum class RendererType { none, uiImage, texture, video, renderer };
    /// A picture that keeps its own size whatever it is given.
    struct Renderer {
        Picture* surface;
    };
    using Action = std::function<void()>;
    using TextAction = std::function<void(const QString&)>;
    using TextureAction = std::function<void(const QImage&)>;

    /// The loader ends silently with its owner.
    static Imvoro& get(QObject* owner);
    static void ClearCache(const QString& url);
    static void ClearAllCachedFiles();
    ~Imvoro() override;

    Imvoro& load(const QString& url) { return set(m_url, url); }
    /// The picture is sized to cover its parent.
    Imvoro& into(Picture* rawImage);
    Imvoro& into(Renderer renderer);
    /// The texture comes through `withLoadedAction`.
    Imvoro& into(const QImage&) { return set(m_type, RendererType::texture); }
    /// The video's "file://" address comes through `withLoadedVideoAction`.
    Imvoro& into(const QString&) { return set(m_type, RendererType::video); }
    /// The picture is decoded just large enough to cover this node: by default the target's frame, else the canvas.
    Imvoro& shownIn(const Node* frame) { return set(m_frame, frame); }

    Imvoro& setFadeTime(double seconds) { return set(m_fadeTime, seconds); }
    Imvoro& setCached(bool cached) { return set(m_cached, cached); }
    Imvoro& setEnableLog(bool enabled) { return set(m_enableLog, enabled); }
    Imvoro& setLoadingPlaceholder(const QImage& picture) { return set(m_loadingPlaceholder, picture); }
    Imvoro& setErrorPlaceholder(const QImage& picture) { return set(m_errorPlaceholder, picture); }

    Imvoro& withStartAction(Action action) { return set(m_onStart, std::move(action)); }
    Imvoro& withDownloadedAction(Action action) { return set(m_onDownloaded, std::move(action)); }
    Imvoro& withDownloadProgressChangedAction(std::function<void(int)> action)
    {
        return set(m_onProgress, std::move(action));
    }
    Imvoro& withLoadedAction(TextureAction action) { return set(m_onLoaded, std::move(action)); }
    Imvoro& withLoadedVideoAction(TextAction action) { return set(m_onLoadedVideo, std::move(action)); }
    Imvoro& withErrorAction(TextAction action) { return set(m_onError, std::move(action)); }
    Imvoro& withTextureNeedReloadError(Action action) { return set(m_onNeedReload, std::move(action)); }
    Imvoro& withEndAction(Action action) { return set(m_onEnd, std::move(action)); }

    /// With `isReload` a cached file is downloaded again. A wrong address is reported before this returns.
    Imvoro& start(bool isReload);
    /// Nothing is reported afterwards.
    void Abort();

    QString loadURL() const { return m_url.value_or(QString()); }
    /// Whether the delivered picture has fewer pixels than its file.
    bool wasReduced() const { return m_wasReduced; }

private:
    explicit Imvoro(QObject* owner);

    template <class Field, class Value>
    Imvoro& set(Field& field, Value&& value)
    {
        field = std::forward<Value>(value);
        return *this;
    }
    /// Runs a callback that is set. False when the loader has been aborted, perhaps by that callback.
    template <class Callback, class... Arguments>
    bool report(const Callback& callback, const Arguments&... arguments)
    {
        if (callback && !m_aborted)
            callback(arguments...);
        return !m_aborted;
    }

    void download();
    void loadCachedFile();
    void decode();
    /// A file that could not be stored, a full disk say, is still shown.
    void decodeUnstored(const QByteArray& file);
    void deliver(const DecodedPicture& picture);
    Routine fadeIn(double targetOpacity);
    /// A file that is too large is not worth asking for again.
    void error(const QString& message, bool asksForReload = true);
    qint64 largestFile() const;
    void finish();
    void log(const QString& line) const;
    QString path() const;

    QPointer<PictureCache> m_cache;
    std::optional<QString> m_url;
    QString m_fileName;
    RendererType m_type = RendererType::none;
    QPointer<Picture> m_target;
    QPointer<const Node> m_frame;
    double m_fadeTime = 1;
    bool m_cached = true;
    bool m_enableLog = false;
    QImage m_loadingPlaceholder;
    QImage m_errorPlaceholder;

    Action m_onStart;
    Action m_onDownloaded;
    std::function<void(int)> m_onProgress;
    TextureAction m_onLoaded;
    TextAction m_onLoadedVideo;
    TextAction m_onError;
    Action m_onNeedReload;
    Action m_onEnd;

    Worker m_decoder;
    std::shared_ptr<void> m_stillWanted;
    Task m_fade;
    bool m_wasReduced = false;
    bool m_aborted = false;
};
