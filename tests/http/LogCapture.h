#pragma once
// Collects what the "hoopline.http" category logs while it lives, debug lines included.
#include <QList>
#include <QLoggingCategory>
#include <QString>

class THttpLogCapture {
public:
    struct TLine {
        QtMsgType type;
        QString text;
    };

    THttpLogCapture()
    {
        current_ = this;
        QLoggingCategory::setFilterRules(QStringLiteral("hoopline.http.debug=true"));
        previous_ = qInstallMessageHandler(Keep);
    }
    ~THttpLogCapture()
    {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules({});
        current_ = nullptr;
    }
    THttpLogCapture(const THttpLogCapture&) = delete;
    THttpLogCapture& operator=(const THttpLogCapture&) = delete;

    QList<TLine> lines;

private:
    static void Keep(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (current_ && QLatin1String(context.category) == QLatin1String("hoopline.http"))
            current_->lines.append({type, text});
    }

    static inline THttpLogCapture* current_ = nullptr;
    QtMessageHandler previous_;
};
