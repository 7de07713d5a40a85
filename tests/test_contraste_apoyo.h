// How far apart two colours look: screen colours (sRGB) turned into CIELAB
// by Little CMS, and the CIEDE2000 difference between them. About 1 is the
// smallest difference an eye can see side by side; two surfaces a player
// must tell apart at a glance need far more.
#ifndef MOFLOS_TEST_CONTRASTE_APOYO_H
#define MOFLOS_TEST_CONTRASTE_APOYO_H

#include <lcms2.h>

struct Rgb {
    double r, g, b;  // 0..255, as on the screen
};

class Colorimetria {
public:
    Colorimetria()
    {
        cmsHPROFILE srgb = cmsCreate_sRGBProfile();
        cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
        transformada = cmsCreateTransform(srgb, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
        cmsCloseProfile(srgb);
        cmsCloseProfile(lab);
    }
    ~Colorimetria() { cmsDeleteTransform(transformada); }
    Colorimetria(const Colorimetria&) = delete;
    Colorimetria& operator=(const Colorimetria&) = delete;

    cmsCIELab lab(const Rgb& c) const
    {
        const double rgb[3] = {c.r / 255.0, c.g / 255.0, c.b / 255.0};
        cmsCIELab resultado;
        cmsDoTransform(transformada, rgb, &resultado, 1);
        return resultado;
    }

    static double distancia(const cmsCIELab& a, const cmsCIELab& b) { return cmsCIE2000DeltaE(&a, &b, 1, 1, 1); }

private:
    cmsHTRANSFORM transformada;
};

#endif
