#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>

class CoverFlowImpl;

// A horizontal strip of slides (cover pictures with titles) in perspective: the centre slide
// faces the viewer, the others stand turned away on both sides with a fading reflection, and
// selecting another slide animates the strip towards it.
class CoverFlow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QSize slideSize READ slideSize WRITE setSlideSize)
    Q_PROPERTY(int slideCount READ slideCount)
    Q_PROPERTY(int centerIndex READ centerIndex WRITE setCenterIndex)

public:
    explicit CoverFlow(QWidget *parent = nullptr);
    ~CoverFlow() override;

    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);
    QSize slideSize() const;
    void setSlideSize(QSize size);
    int slideCount() const;
    // A copy of slide index's picture (a null image when it has none or index is outside
    // the list) and its title.
    QImage slideImage(int index) const;
    QString slideTitle(int index) const;
    int centerIndex() const;
    // The caption now drawn: the title of the slide in the middle, empty when the caption is
    // hidden or there is no slide.
    QString captionText() const;
    bool isCaptionShown() const;
    // On, the slides and the caption grow and shrink with the strip's height, the slides
    // never beyond the size set before, so that the picture stays inside the strip and the
    // caption below it.
    void setFitToHeight(bool fit);

public slots:
    void addSlide(const QImage &image, const QString &title);
    void addSlide(const QPixmap &pixmap, const QString &title);
    void setSlide(int index, const QImage &image);
    void setSlide(int index, const QPixmap &pixmap);
    void removeSlide(int index);
    void setCenterIndex(int index);
    void setCaptionShown(bool shown);
    void clear();
    void showPrevious();
    void showNext();
    void showSlide(int index);
    void render();
    void triggerRender();

signals:
    void centerIndexChanged(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void updateAnimation();

private:
    void fitToHeight();

private:
    friend class CoverFlowImpl;
    std::unique_ptr<CoverFlowImpl> d;
};
