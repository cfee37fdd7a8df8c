/*
 * Checks which picture an icon built by lazyIcon() draws at a given scale. The fixture saves a red
 * 16-pixel file and a blue 32-pixel companion, and the tests read the middle pixel of the pixmaps
 * they ask for. They also cover a deleted companion and a path without a file.
 */
#include "common/lazy_icon.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tv::ui {
namespace {

// An icon file and its @2x companion in different colours, to tell which one was drawn.
class LazyIconTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(filled(16, Qt::red).save(path(), "PNG"));
        ASSERT_TRUE(filled(32, Qt::blue).save(m_dir.filePath("icon@2x.png"), "PNG"));
    }
    static QImage filled(int side, Qt::GlobalColor colour)
    {
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(colour);
        return image;
    }
    QString path() const { return m_dir.filePath("icon.png"); }

    QTemporaryDir m_dir;
};

TEST_F(LazyIconTest, DrawsTheFileMadeForTheScale)
{
    const QIcon icon = lazyIcon(path());
    EXPECT_FALSE(icon.isNull());
    // The scale is passed in, so the result does not hang on the screen the test runs on.
    const QImage normal = icon.pixmap(QSize(16, 16), 1.0).toImage();
    EXPECT_EQ(normal.size(), QSize(16, 16));
    EXPECT_EQ(normal.pixelColor(8, 8), QColor(Qt::red));
    const QImage doubled = icon.pixmap(QSize(16, 16), 2.0).toImage();
    // The image is measured in device pixels: 16 at scale 2 makes 32.
    EXPECT_EQ(doubled.size(), QSize(32, 32));
    EXPECT_EQ(doubled.pixelColor(16, 16), QColor(Qt::blue));
}

TEST_F(LazyIconTest, WithoutACompanionTheFileServesEveryScale)
{
    QFile::remove(m_dir.filePath("icon@2x.png"));
    const QImage doubled = lazyIcon(path()).pixmap(QSize(16, 16), 2.0).toImage();
    // The middle is worked out from the actual size, because this test leaves open how large the
    // pixmap is when only the small file exists.
    EXPECT_EQ(doubled.pixelColor(doubled.width() / 2, doubled.height() / 2), QColor(Qt::red));
}

TEST_F(LazyIconTest, AMissingFileDrawsNothingAndEndsNothing)
{
    EXPECT_TRUE(lazyIcon(m_dir.filePath("missing.png")).pixmap(QSize(16, 16)).isNull());
}

} // namespace
} // namespace tv::ui
