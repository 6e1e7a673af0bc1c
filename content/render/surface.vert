// Colours stay sRGB from the model to the screen, so that one in full sunlight comes out as it was written.
VARYING vec4 shaded;

void MAIN()
{
    // The cofactors keep normals upright under uneven scales; a mirroring matrix turns them inside out.
    mat3 axes = mat3(INSTANCE_MODEL_MATRIX);
    vec3 normal = handedness * mat3(cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1])) * NORMAL;
    float facing = dot(normal, toSun) / max(length(normal), 1e-20);

    // The light wraps a little round the sides, and is full well before a surface squarely faces the sun.
    vec3 light = mix(ambientColor, sunColor, clamp((facing + 0.35) / 1.15, 0.0, 1.0));
    shaded = COLOR * vec4(light, 1.0);  // Qt has multiplied COLOR by the instance's tint
    POSITION = INSTANCE_MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
