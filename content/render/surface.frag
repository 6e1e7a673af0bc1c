VARYING vec4 shaded;

void MAIN()
{
    FRAGCOLOR = vec4(shaded.rgb * shaded.a, shaded.a);
}
