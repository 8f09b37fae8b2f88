# mbx_add_documents(target): the plug-in's documents beside the executable of `target` (which
# must be built in the current binary folder): Dokumentation/mbxn_9_1_02.pdf and
# Dokumentation/mbxn_9_1_02_eng.pdf written from their text sources with Qt's PDF writer,
# readme_ger.txt, readme_eng.txt and the cursor H_Point.cur. Without the Qt renderer only the
# read-me files are copied.
function(mbx_add_documents target)
  set(src ${PROJECT_SOURCE_DIR}/data/docs)
  set(out ${CMAKE_CURRENT_BINARY_DIR})
  set(outputs)
  foreach(readme readme_ger.txt readme_eng.txt)
    add_custom_command(OUTPUT ${out}/${readme}
      COMMAND ${CMAKE_COMMAND} -E copy ${src}/${readme} ${out}/${readme}
      DEPENDS ${src}/${readme} VERBATIM)
    list(APPEND outputs ${out}/${readme})
  endforeach()
  if(TARGET qbx_make_documents)
    foreach(doc mbxn_9_1_02 mbxn_9_1_02_eng)
      add_custom_command(OUTPUT ${out}/Dokumentation/${doc}.pdf
        COMMAND ${CMAKE_COMMAND} -E make_directory ${out}/Dokumentation
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                $<TARGET_FILE:qbx_make_documents> pdf ${src}/${doc}.txt
                ${out}/Dokumentation/${doc}.pdf
        DEPENDS ${src}/${doc}.txt qbx_make_documents VERBATIM)
      list(APPEND outputs ${out}/Dokumentation/${doc}.pdf)
    endforeach()
    add_custom_command(OUTPUT ${out}/H_Point.cur
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
              $<TARGET_FILE:qbx_make_documents> cursor ${out}/H_Point.cur
      DEPENDS qbx_make_documents VERBATIM)
    list(APPEND outputs ${out}/H_Point.cur)
  else()
    message(STATUS "No Qt renderer: the PDF documents and the cursor of ${target} are not built")
  endif()
  add_custom_target(${target}_documents ALL DEPENDS ${outputs})
  add_dependencies(${target} ${target}_documents)
endfunction()
